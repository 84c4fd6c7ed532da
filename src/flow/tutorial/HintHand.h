#pragma once

#include "flow/tutorial/Script.h"

namespace game {

/// Turns places given in cells into places on the screen.
struct CellGrid {
    Point origin;
    Size cell;

    Point point(double column, double row) const { return origin + Point(column * cell.width, row * cell.height); }
    Point point(board::Coord at, Point within) const { return point(at.column + within.x, at.row + within.y); }
    Rect area(const Rect& cells) const {
        return {point(cells.x, cells.y), Size(cells.width * cell.width, cells.height * cell.height)};
    }
    Rect area(board::Coord at) const { return area({at.column, at.row, 1, 1}); }
};

/// The hand that traces a chain again and again, and the faint line under it.
class HintHand {
public:
    static constexpr auto Picture = "hand2.png";
    /// Where the picture has its fingertip.
    static constexpr Point Fingertip{0.16, 0.95};

    /// The point of the screen that a hand's finger touches.
    static Point fingertipOf(const Node& hand);

    HintHand(Node& host, const CellGrid& grid) : host_(host), grid_(grid) {}

    /// In place of any other.
    void trace(const script::Chain& chain);
    /// Takes the hand and its line away.
    void setVisiabledHand();

private:
    void drawLine(board::Coord from, board::Coord to);

    Node& host_;
    CellGrid grid_;
    std::vector<Ref<Sprite>> pictures_;
};

}  // namespace game
