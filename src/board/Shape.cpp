/*
 * Cuts a board's outline out of the full square. The constructor marks the rim as edge, then
 * removes lines, notches, holes and lastly cells left without a neighbour. Each step works on the
 * cut and onEdge flags as the earlier ones left them, so their order matters. The three random
 * steps each start a new Dice from the same seed, so the draws of one don't shift those of the
 * next.
 */
#include "board/Shape.h"

#include <algorithm>

namespace board {
namespace {

constexpr std::array Diagonals{Up + Left, Up + Right, Down + Left, Down + Right};

std::vector<int> drawLines(const std::vector<std::vector<int>>& choices, Dice& dice) {
    return choices.empty() ? std::vector<int>{} : choices[dice.below(static_cast<int>(choices.size()))];
}

}  // namespace

Shape::Shape(const Difficulty& difficulty, std::int64_t seed) {
    for (const Coord cell : AllCells) {
        cells_[cell].onEdge = std::ranges::any_of(Neighbours, [cell](Coord step) { return !onBoard(cell + step); });
    }
    gen_shape(difficulty, Dice(seed));
    gen_border(difficulty.border, Dice(seed));
    gen_inner(difficulty.inner, Dice(seed));
    dropLoneCells();
}

Cells Shape::cellsWhere(const Filter& passes) const {
    Cells cells;
    for (const Coord cell : CellsFromTheTop) {
        if (contains(cell) && passes(cell)) cells.push_back(cell);
    }
    return cells;
}

std::optional<Coord> Shape::neighbourWhere(Coord cell, const Filter& passes) const {
    for (const Coord step : Neighbours) {
        if (contains(cell + step) && passes(cell + step)) return cell + step;
    }
    return std::nullopt;
}

void Shape::gen_shape(const Difficulty& difficulty, Dice dice) {
    const auto columns = drawLines(difficulty.cutColumns, dice);
    const auto rows = drawLines(difficulty.cutRows, dice);
    for (const Coord cell : AllCells) {
        if (std::ranges::count(columns, cell.column) > 0 || std::ranges::count(rows, cell.row) > 0) cutFromEdge(cell);
    }
}

void Shape::gen_border(Cuts cuts, Dice dice) {
    // A notch grows along the edge: into a cell that has the shape on just one of its flanks.
    const auto alongEdge = [this](Coord last) {
        return neighbourWhere(last, [&](Coord cell) {
            return cell.column == last.column ? contains(cell + Left) != contains(cell + Right)
                                              : contains(cell + Up) != contains(cell + Down);
        });
    };
    const auto canStart = [this](Coord cell) { return isOnEdge(cell); };
    cutRuns(cuts, dice, canStart, alongEdge, &Shape::cutFromEdge);
}

void Shape::gen_inner(Cuts cuts, Dice dice) {
    const auto canStart = [this](Coord cell) {
        // A diagonal neighbour that is missing, whether outside or a hole, rules a start out. A
        // missing neighbour straight beside it doesn't if that is a hole, since holes leave onEdge
        // alone.
        return !isOnEdge(cell) && std::ranges::all_of(Diagonals, [&](Coord step) { return contains(cell + step); });
    };
    const auto inwards = [this](Coord last) {
        return neighbourWhere(last, [this](Coord cell) { return !isOnEdge(cell) && !cellinedge(cell); });
    };
    cutRuns(cuts, dice, canStart, inwards, &Shape::deletecell);
}

void Shape::dropLoneCells() {
    const auto isLone = [this](Coord cell) { return !neighbourWhere(cell, [](Coord) { return true; }); };
    // The lone cells are listed before the first is deleted. One pass is enough: a lone cell is
    // nobody's neighbour, so taking it away leaves no other cell lone.
    for (const Coord cell : cellsWhere(isLone)) deletecell(cell);
}

void Shape::cutRuns(Cuts cuts, Dice& dice, const Filter& canStart, const Continuation& next,
                    void (Shape::*cut)(Coord)) {
    std::optional<Coord> last;
    for (int left = dice.roll(cuts.count); left > 0;) {
        // The chance is asked for even while there is no run to continue. Swapping the operands
        // would skip that call and could change the outline that a seed gives.
        if (dice.chance(cuts.continueChance) && last) {
            const auto beside = next(*last);
            // A dead end uses up no cut: `last` stays and the chance is rolled again, so a new
            // start is drawn just when that roll fails.
            if (!beside) continue;
            last = beside;
        } else {
            Cells starts = cellsWhere(canStart);
            // With nowhere left to start, the shape ends up with fewer cuts than were rolled.
            if (starts.empty()) return;
            last = dice.take(starts);
        }
        (this->*cut)(*last);
        --left;
    }
}

void Shape::deletecell(Coord cell) {
    cells_[cell].cut = true;
}

void Shape::cutFromEdge(Coord cell) {
    deletecell(cell);
    for (const Coord step : Neighbours) {
        // The cut opens its neighbours to the outside, so they join the edge and notches can start
        // there. Holes go through `deletecell` alone, which leaves the flags as they are.
        if (contains(cell + step)) cells_[cell + step].onEdge = true;
    }
}

/// Whether the cell lies in a corner of the edge, where a hole would touch the outside diagonally.
bool Shape::cellinedge(Coord cell) const {
    return (isOnEdge(cell + Up) || isOnEdge(cell + Down)) && (isOnEdge(cell + Left) || isOnEdge(cell + Right));
}

}  // namespace board
