#pragma once

#include <optional>

#include "board/Board.h"

/// Which pieces make up the frame that runs round the board's shape and round its holes.
namespace board {

/// A corner of a rectangle: 0 is left or bottom, 1 is right or top.
struct Corner {
    int x;
    int y;
};

struct FramePiece {
    int picture;    ///< 1 to 20.
    Corner at;      ///< The cell's corner that it is put at,
    Corner anchor;  ///< by this corner of its own.
    /// An inner corner belongs to two cells. One draws it; the other only keeps its place free.
    bool visible = true;
};

/// The strip starts at the side's left or bottom end, and is stretched over what the caps leave free.
struct FramedSide {
    bool horizontal;
    FramePiece strip;
    std::optional<FramePiece> firstCap;
    std::optional<FramePiece> lastCap;
};

struct CellFrame {
    std::vector<FramedSide> sides;
    std::vector<FramePiece> outerCorners;
};

CellFrame frameAround(const Board& board, Coord cell);

}  // namespace board
