/*
 * Closes the gaps that a removal leaves and fills what stays empty. Both steps go through the same
 * cells, column by column from the bottom up. `closeGaps` must run before `refill`, or new barrels
 * would take the places that the old ones should fall into.
 */
#include "board/Gravity.h"

#include <algorithm>

namespace board {
namespace {

/// The cells that a removal can affect, in the order of `AllCells`.
Cells reachOf(const Board& board, const Cells& removed) {
    // `removed` must not be empty, because there is no smallest or largest element then.
    const auto [leftmost, rightmost] = std::ranges::minmax(removed, {}, &Coord::column);
    const int lowestRow = std::ranges::min(removed, {}, &Coord::row).row;
    Cells cells;
    for (int column = leftmost.column; column <= rightmost.column; ++column) {
        for (int row = lowestRow; row < Side; ++row) {
            if (board.isPresent({column, row})) cells.push_back({column, row});
        }
    }
    return cells;
}

}  // namespace

std::vector<BarrelFall> closeGaps(Board& board, const Cells& removed) {
    std::vector<BarrelFall> falls;
    const Cells cells = reachOf(board, removed);
    auto floor = cells.begin();  // Where the column's next barrel comes to rest.
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        if (cell->column != floor->column) floor = cell;
        if (!board.getSquare(*cell).hasBarrel()) continue;
        if (floor != cell) {
            // The swap carries the empty square upwards, where a higher barrel can fall into it.
            // With row 0 empty, a hole at 1 and barrels at 2 and 3, the barrels move from 2 to 0
            // and from 3 to 2.
            std::swap(board.squares[*floor], board.squares[*cell]);
            falls.push_back({*cell, *floor});
        }
        ++floor;
    }
    return falls;
}

Cells refill(Board& board, const Cells& removed) {
    Cells newBarrels = reachOf(board, removed);
    std::erase_if(newBarrels, [&](Coord cell) { return board.getSquare(cell).hasBarrel(); });
    for (const Coord cell : newBarrels) board.squares[cell].colour = board.numToType();
    return newBarrels;
}

}  // namespace board
