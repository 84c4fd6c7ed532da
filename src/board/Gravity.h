#pragma once

#include "board/Board.h"

/// Both steps work on the columns that the removed cells span, from their lowest row upwards.
namespace board {

struct BarrelFall {
    Coord from;
    Coord to;
};

/// Lets the barrels fall into the gaps below them, past holes. Lower barrels are listed first.
std::vector<BarrelFall> closeGaps(Board& board, const Cells& removed);

/// Puts new plain barrels into the cells that are still empty, and answers with those cells.
Cells refill(Board& board, const Cells& removed);

}  // namespace board
