#pragma once

#include <vector>

#include "tuner/Trial.h"

namespace tuner {

/// From the game's own tables, level 1 first.
std::vector<Terms> termsOfAllLevels();

}  // namespace tuner
