/*
 * Makes the strings of a level from a difficulty and a seed, in the format that Board::generate
 * reads. All draws depend on the seed, so the same pair gives the same level again. The steps
 * share two grids and must keep their order: groups are grown first, water is spread with regard
 * to them, and oil goes only where no water is. The shape is settled before all of them and limits
 * where anything can lie.
 */
#include "board/BoardExt.h"

#include "board/Records.h"
#include "board/Shape.h"
#include "engine/Clock.h"
#include "engine/Services.h"

namespace board {
namespace {

constexpr int FireTries = 10;
constexpr auto SixZeros = "000000";

/// Makes one board. Every step starts its draws afresh from the seed.
class BoardExt {
public:
    BoardExt(int difficulty, std::int64_t seed)
        : table_(difficultyTable(difficulty)), seed_(seed), shape_(table_, seed) {}

    // The number of colours isn't drawn but follows from the length of the weights, one digit for
    // each colour: "7111" means four.
    LevelStrings gen_all() {
        const int moves = gen_round();
        const std::string weights = gen_color(moves);
        const int colours = static_cast<int>(weights.size());
        std::string records = gen_map() + numberRecord(RecordKind::ColourCount, colours);
        records += gen_conn(colours);
        records += numberRecord(RecordKind::Moves, moves);
        records += gen_water();
        records += gen_oil();
        return {records, gen_build(), SixZeros + gen_fire(), SixZeros, weights};
    }

private:
    // A new Dice with the same seed repeats the same numbers, so an extra draw in one step doesn't
    // shift the draws of another.
    int gen_round() const { return Dice(seed_).roll(table_.moves); }

    // Many moves bring the second set of weights, which can also add a colour. At difficulty 3, 16
    // to 19 moves use "622" with three colours, while 20 or 21 use "7111" with four.
    std::string gen_color(int moves) const {
        return moves >= table_.generousMoves ? table_.evenWeights : table_.weights;
    }

    std::string gen_map() const {
        std::string records;
        for (const Coord cell : CellsFromTheTop) {
            if (!shape_.contains(cell)) records += cellRecord({.cell = cell, .hole = true});
        }
        return records;
    }

    // False for a column off the board as well, since no cell of the shape lies in it. houseNear
    // relies on this when it steps past the edge.
    bool hasHouse(int column) const {
        return !shape_.cellsWhere([column](Coord cell) { return cell.column == column; }).empty();
    }

    std::string gen_build() const {
        std::string houses;
        for (int column = 0; column < Side; ++column) houses += hasHouse(column) ? '1' : '0';
        return houses;
    }

    std::optional<int> anyHouse(Dice& dice) const {
        // Without this check the loop below would never end on a shape that has no cells.
        if (gen_build().find('1') == std::string::npos) return std::nullopt;
        int column = dice.below(Side);
        while (!hasHouse(column)) column = dice.below(Side);
        return column;
    }

    std::optional<int> houseNear(int column, int spread, Dice& dice) const {
        for (int tries = 0; tries < FireTries; ++tries) {
            // A spread of 0 stays on the same house, and from column 3 a spread of 2 leads to 1 or
            // 5. If one side has no house, another toss may pick the other.
            const int near = dice.below(2) == 1 ? column + spread : column - spread;
            if (hasHouse(near)) return near;
        }
        return std::nullopt;
    }

    /// Fire leaps from house to house. A leap that finds no house is lost.
    std::string gen_fire() const {
        Dice dice(seed_);
        std::string fires(Side, '0');
        std::optional<int> column;
        for (int left = dice.roll(table_.fires); left > 0; --left) {
            const int spread = dice.roll(table_.fireSpread);
            // After a lost leap `column` is empty, so the next fire starts again at a random
            // house.
            column = column ? houseNear(*column, spread, dice) : anyHouse(dice);
            // Each level is a single digit that stops at MaxFire. A fire that lands on a full
            // house is used up without effect.
            if (column && fires[*column] < '0' + MaxFire) ++fires[*column];
        }
        return fires;
    }

    // Grows a path rather than a blob: each cell is a free neighbour of the one before. The group
    // stays smaller than drawn when its last cell has no free neighbour, and is empty when no cell
    // is free at all.
    Cells growGroup(Dice& dice) {
        const int size = dice.roll(table_.groupSize);
        const auto isFree = [this](Coord cell) { return !grouped_[cell]; };
        Cells group;
        Cells free = shape_.cellsWhere(isFree);
        auto next = free.empty() ? std::nullopt : std::optional(dice.take(free));
        for (; next && std::ssize(group) < size; next = shape_.neighbourWhere(*next, isFree)) {
            // Marked before the loop looks for the next neighbour, so the path can't enter a cell
            // twice and later groups keep clear of it.
            grouped_[group.emplace_back(*next)] = true;
        }
        return group;
    }

    /// The records carry no group number, so they fix no colour: groups only steer where the water goes.
    std::string gen_conn(int colours) {
        Dice dice(seed_);
        std::string records;
        for (int i = 0; i < table_.groups; ++i) {
            const Cells group = growGroup(dice);
            const int colour = dice.roll({1, colours});
            for (const Coord cell : group) records += cellRecord({.cell = cell, .colourCode = colour});
        }
        return records;
    }

    std::string gen_water() {
        Dice dice(seed_);
        Cells inGroups = shape_.cellsWhere([this](Coord cell) { return grouped_[cell]; });
        Cells free = shape_.cellsWhere([this](Coord cell) { return !grouped_[cell]; });
        for (int left = dice.roll(table_.water); left > 0; --left) {
            // Falls back to the free cells once the groups are used up. There is no way back: when
            // the free list is chosen and empty, the rest of the water is dropped.
            Cells& list = dice.chance(table_.groupChance) && !inGroups.empty() ? inGroups : free;
            if (list.empty()) break;
            liquid_[dice.take(list)] = BarrelType::Water;
        }
        return recordsOf(BarrelType::Water);
    }

    std::string gen_oil() {
        Dice dice(seed_);
        const auto dryCells = [this](bool high) {
            return shape_.cellsWhere([&](Coord cell) {
                // Cells with water are left out, which is why gen_water has to run first. The
                // upper part is the top `oilRows` rows: if Side is 8, a value of 3 means rows 5 to
                // 7.
                return liquid_[cell] == BarrelType::Plain && (cell.row >= Side - table_.oilRows) == high;
            });
        };
        Cells upper = dryCells(true);
        Cells lower = dryCells(false);
        for (int left = dice.roll(table_.oil); left > 0; --left) {
            // Oil goes to the lower rows only when the upper ones have no dry cell left.
            Cells& list = upper.empty() ? lower : upper;
            if (list.empty()) break;
            liquid_[dice.take(list)] = BarrelType::Oil;
        }
        return recordsOf(BarrelType::Oil);
    }

    std::string recordsOf(BarrelType liquid) const {
        std::string records;
        for (const Coord cell : shape_.cellsWhere([&](Coord each) { return liquid_[each] == liquid; })) {
            records += cellRecord({.cell = cell, .liquid = liquid});
        }
        return records;
    }

    // Members are initialised in the order of their declaration, and shape_ is built from table_,
    // so table_ has to stand before it.
    const Difficulty& table_;
    std::int64_t seed_;
    Shape shape_;
    Grid<bool> grouped_;
    Grid<BarrelType> liquid_;
};

}  // namespace

LevelStrings generateLevel(int difficulty, std::int64_t seed) {
    return BoardExt(difficulty, seed).gen_all();
}

// Two calls within the same second give the same level if the difficulty is the same.
LevelStrings generateLevel(int difficulty) {
    return generateLevel(difficulty, std::chrono::system_clock::to_time_t(engine::gameClock().now()));
}

}  // namespace board
