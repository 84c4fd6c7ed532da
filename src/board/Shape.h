#pragma once

#include <functional>
#include <optional>

#include "board/Difficulty.h"
#include "board/Square.h"

namespace board {

/// Every cell in the generator's order: row by row from the top, and from the left within a row.
inline constexpr auto CellsFromTheTop = [] {
    auto cells = AllCells;
    for (Coord& cell : cells) cell = {cell.row, Side - 1 - cell.column};
    return cells;
}();

/// The outline of a generated board, cut from the full one: whole rows and columns first, then notches along
/// the edge, then holes inside.
class Shape {
public:
    using Filter = std::function<bool(Coord)>;

    Shape(const Difficulty& difficulty, std::int64_t seed);

    bool contains(Coord cell) const { return onBoard(cell) && !cells_[cell].cut; }
    /// The shape's cells that pass the filter, row by row from the top.
    Cells cellsWhere(const Filter& passes) const;
    /// The first of a cell's neighbours that is in the shape and passes the filter.
    std::optional<Coord> neighbourWhere(Coord cell, const Filter& passes) const;

private:
    struct CellExt {
        bool cut = false;
        bool onEdge = false;  ///< Borders the outside; a hole inside doesn't count.
    };

    void gen_shape(const Difficulty& difficulty, Dice dice);
    void gen_border(Cuts cuts, Dice dice);
    void gen_inner(Cuts cuts, Dice dice);
    void dropLoneCells();

    using Continuation = std::function<std::optional<Coord>(Coord last)>;
    void cutRuns(Cuts cuts, Dice& dice, const Filter& canStart, const Continuation& next, void (Shape::*cut)(Coord));
    void deletecell(Coord cell);
    void cutFromEdge(Coord cell);
    bool isOnEdge(Coord cell) const { return contains(cell) && cells_[cell].onEdge; }
    bool cellinedge(Coord cell) const;

    Grid<CellExt> cells_;
};

}  // namespace board
