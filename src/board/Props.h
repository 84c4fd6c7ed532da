#pragma once

#include <optional>

#include "board/LevelState.h"

namespace board {

/// The levels from which each prop is in play, as the player is told when it is still locked.
constexpr int firstLevelToUse(Prop prop) {
    return prop == Prop::Hammer ? 15 : 20;
}
constexpr int firstLevelToBuy(Prop prop) {
    return prop == Prop::Hammer ? 5 : 10;
}
constexpr bool hasReached(int level, int highestLevelPassed) {
    return highestLevelPassed + 1 >= level;
}

/// What chains earn for a player who has come that far, given the lengths that the upgrades ask for.
PropEarning propEarning(int highestLevelPassed, int hammerChain, int colourChangeChain);

/// The prop that playing the chain would earn.
std::optional<Prop> generateProp(const LevelState& level, const Cells& chain);

/// Spends a colour change on a barrel.
void useColourChange(LevelState& level, Coord cell, Type colour);

}  // namespace board
