#pragma once

#include <optional>

#include "board/Board.h"
#include "engine/Geometry.h"

namespace game::play {

/// Where the board and the houses under it lie on the screen.
struct BoardGeometry {
    explicit BoardGeometry(const board::Board& board);

    double playScale;  ///< Of the pictures that are drawn for a screen 640 wide.
    double leftBand;   ///< The room left of the board.
    double cellWidth;
    double cellHeight;
    double barrelScaleX;
    engine::Point boardOrigin;  ///< The lower left corner of cell (0, 0).
    double boardBottomY;        ///< The lower edge of the lowest row that has cells.
    double houseHeight;
    double flowBaseY;  ///< Where liquid reaches the houses.

    /// The point at these fractions of a cell: (0.5, 1) is the middle of its top edge.
    engine::Point point(board::Coord cell, double across, double up) const;
    engine::Point centre(board::Coord cell) const { return point(cell, 0.5, 0.5); }
    double columnX(int column) const { return centre({column, 0}).x; }

    /// The cell under a point, hole or not.
    std::optional<board::Coord> cellAt(engine::Point point) const;
    /// Whether a finger has strayed so far from the board that it lets go of its chain.
    bool cancelsChain(engine::Point point) const;
};

}  // namespace game::play
