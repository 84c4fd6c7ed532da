#pragma once

#include "robustness/Dice.h"
#include "support/Player.h"

namespace robustness {

/// Turns a first start into the save of someone who is past the tutorial and this level, with guards, cities, camps,
/// upgrades and money as chance has it, and restarts.
void startAsVeteran(support::Player& player, int highestLevel, Dice& dice);

}  // namespace robustness
