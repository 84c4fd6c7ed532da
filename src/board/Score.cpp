/*
 * Settles a won level: the winning move is taken off first and so earns no bonus, then flagged
 * columns and moves left add their points.
 */
#include "board/Score.h"

#include <algorithm>

namespace board {
namespace {

constexpr int PointsPerHouseBlood = 5;

}  // namespace

Score settleWin(LevelState& level) {
    --level.bouts;
    const auto houses = static_cast<int>(std::ranges::count(level.board.columnFlags, true));
    return {.removalPoints = level.removalPoints,
            .houseBonus = houses * level.board.levelBlood * PointsPerHouseBlood,
            .movesBonus = std::max(level.bouts, 0) * PointsPerMoveLeft};
}

}  // namespace board
