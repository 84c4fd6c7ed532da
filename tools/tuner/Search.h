#pragma once

#include "tuner/Trial.h"

namespace tuner {

/// The level with the moves, weights, fire levels and water barrels that bring it nearest to its intended win rate
/// with two stars in half of the wins and three in a few, after trying that many changes. Its shape, fixed colours and
/// oil stay, the same houses burn, and a symmetric level stays symmetric.
LevelSource search(const LevelSource& level, const Terms& terms, int changes);

}  // namespace tuner
