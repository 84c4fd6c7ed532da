/*
 * Changes groups of barrels on the board and answers the cells it has touched, so that a caller
 * can show the change.
 */
#include "board/Barrels.h"

#include "board/Draw.h"

namespace board {

Cells convertRandomBarrels(Board& board, BarrelType from, BarrelType to, int count) {
    Cells candidates = board.barrelsOf(from);
    Cells converted;
    // Each draw takes its cell out of the candidates, so none comes up twice, and too few
    // candidates end the loop early.
    while (std::ssize(converted) < count && !candidates.empty()) {
        board.squares[converted.emplace_back(takeRandom(candidates))].barrelKind = to;
    }
    return converted;
}

Cells recolourBarrels(Board& board, Type from, Type to) {
    Cells cells = board.barrelsOf(from);
    for (const Coord cell : cells) board.squares[cell].colour = to;
    return cells;
}

}  // namespace board
