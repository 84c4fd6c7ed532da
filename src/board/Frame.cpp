/*
 * Works out the frame pieces of one cell from which of its neighbours are present. Each open side
 * gets a strip and up to two caps, chosen from `SideRules`; each corner with nothing around it
 * gets a piece from `CornerRules`. Nothing is kept between calls, so neighbouring cells must reach
 * matching answers on their own about the places that they share.
 */
#include "board/Frame.h"

namespace board {
namespace {

struct Caps {
    int outer;
    int inner;
};

// `first` holds the caps for the side's left or bottom end, `last` those for its right or top end.
struct SideRule {
    Coord beyond;
    int strip;
    Caps first;
    Caps last;
};

constexpr SideRule SideRules[] = {
    {Up, 17, {13, 3}, {6, 2}},
    {Down, 19, {8, 4}, {15, 1}},
    {Right, 18, {7, 3}, {14, 4}},
    {Left, 20, {16, 2}, {5, 1}},
};

struct CornerRule {
    Coord sideways;
    Coord upOrDown;
    int picture;
};

constexpr CornerRule CornerRules[] = {{Left, Up, 9}, {Right, Up, 10}, {Right, Down, 11}, {Left, Down, 12}};

bool isHorizontal(const SideRule& side) {
    return side.beyond.row != 0;
}

// Both parts of the offset must be non-zero, since 0 would count as left or bottom.
Corner cornerTowards(Coord diagonal) {
    return {diagonal.column > 0, diagonal.row > 0};
}

/// A piece at one end of a side, lying along the side's outer face.
FramePiece pieceAtEnd(int picture, const SideRule& side, Coord along) {
    const Corner at = cornerTowards(side.beyond + along);
    // Only the axis across the side is flipped, so the piece lies outside the cell but ends flush
    // with it.
    return {picture, at, isHorizontal(side) ? Corner{at.x, 1 - at.y} : Corner{1 - at.x, at.y}};
}

std::optional<FramePiece> capAtEnd(const Board& board, Coord cell, const SideRule& side, Coord along, Caps caps) {
    // For the top side of (2,2) with (3,3) present, this cap is drawn. The left side of (3,3)
    // arrives at picture 2 in the same place and only reserves it.
    if (board.isPresent(cell + side.beyond + along)) {
        FramePiece cap = pieceAtEnd(caps.inner, side, along);
        cap.visible = isHorizontal(side);
        return cap;
    }
    // The neighbour has the same side open, so the strip runs on without a cap.
    if (board.isPresent(cell + along)) return std::nullopt;
    return pieceAtEnd(caps.outer, side, along);
}

FramedSide frameSide(const Board& board, Coord cell, const SideRule& side) {
    const Coord first = isHorizontal(side) ? Left : Down;
    const Coord last = isHorizontal(side) ? Right : Up;
    return {isHorizontal(side), pieceAtEnd(side.strip, side, first), capAtEnd(board, cell, side, first, side.first),
            capAtEnd(board, cell, side, last, side.last)};
}

}  // namespace

CellFrame frameAround(const Board& board, Coord cell) {
    const auto isOpen = [&](Coord offset) { return !board.isPresent(cell + offset); };
    CellFrame frame;
    for (const auto& side : SideRules) {
        if (isOpen(side.beyond)) frame.sides.push_back(frameSide(board, cell, side));
    }
    for (const auto& [sideways, upOrDown, picture] : CornerRules) {
        // With the diagonal cell present, the inner caps already fill this corner.
        if (!isOpen(sideways) || !isOpen(upOrDown) || !isOpen(sideways + upOrDown)) continue;
        const Corner at = cornerTowards(sideways + upOrDown);
        frame.outerCorners.push_back({picture, at, {1 - at.x, 1 - at.y}});
    }
    return frame;
}

}  // namespace board
