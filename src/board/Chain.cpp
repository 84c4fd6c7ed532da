/*
 * Fills in the cells between two points of a finger's path and checks a chain's colour.
 */
#include "board/Chain.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace board {
namespace {

/// A walk that holes keep from its target paces up and down; this ends it.
constexpr std::size_t LongestWalk = 41;

// Tries the axis with the longer way to go first, then the other; a tie goes to the vertical one.
// With 1 row and 3 columns left, it tries sideways first.
std::optional<Coord> stepTowards(const Board& board, Coord from, Coord to) {
    Coord first = from + (to.row >= from.row ? Up : Down);
    Coord second = from + (to.column > from.column ? Right : Left);
    if (std::abs(to.column - from.column) > std::abs(to.row - from.row)) std::swap(first, second);
    if (board.isPresent(first)) return first;
    if (board.isPresent(second)) return second;
    return std::nullopt;
}

}  // namespace

Cells walkTowards(const Board& board, Coord from, Coord to) {
    Cells steps;
    while (from != to && steps.size() < LongestWalk) {
        const auto step = stepTowards(board, from, to);
        if (!step) break;
        from = steps.emplace_back(*step);
    }
    return steps;
}

bool isOneColour(const Board& board, const Cells& chain) {
    // An empty chain passes, and chain[0] is never read for it; isPlayable turns it down by its
    // length.
    return std::ranges::all_of(chain, [&](Coord cell) {
        return board.getSquare(cell).hasBarrel() && board.getSquare(cell).colour == board.getSquare(chain[0]).colour;
    });
}

}  // namespace board
