#pragma once

#include "board/Board.h"

/// A chain is the list of cells that the finger has passed, first one first.
namespace board {

/// The cells that a chain ending in `from` passes on its way to `to`, which a fast finger may leave far
/// behind. The walk goes round holes where it can, and stops short where it can't.
Cells walkTowards(const Board& board, Coord from, Coord to);

/// Whether all of the cells hold barrels of one colour.
bool isOneColour(const Board& board, const Cells& chain);

/// Whether a chain counts as a move. A hammer blow is a chain of one, and doesn't.
inline bool takesAMove(const Cells& chain) {
    return chain.size() >= 2;
}

/// Whether releasing the chain removes it.
inline bool isPlayable(const Board& board, const Cells& chain) {
    return takesAMove(chain) && isOneColour(board, chain);
}

}  // namespace board
