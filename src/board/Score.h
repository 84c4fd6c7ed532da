#pragma once

#include "board/LevelState.h"

namespace board {

inline constexpr int PointsPerMoveLeft = 100;

struct Score {
    int removalPoints = 0;
    int houseBonus = 0;
    int movesBonus = 0;

    int total() const { return removalPoints + houseBonus + movesBonus; }
    /// A win is worth one star at least.
    int stars(int star2, int star3) const { return total() >= star3 ? 3 : total() >= star2 ? 2 : 1; }
};

/// Takes the winning move and scores the level.
Score settleWin(LevelState& level);

}  // namespace board
