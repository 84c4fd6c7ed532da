#pragma once

#include <cstdint>

#include "board/LevelStrings.h"

namespace board {

/// A board for a city task or a battle, of difficulty 1 to 6; any other counts as the nearest of these.
/// Gauges and house blood are left at 0 for `withPerks` to fill in.
LevelStrings generateLevel(int difficulty, std::int64_t seed);

/// The same, seeded by the clock's second.
LevelStrings generateLevel(int difficulty);

}  // namespace board
