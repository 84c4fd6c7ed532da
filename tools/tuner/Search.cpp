#include "tuner/Search.h"

#include <algorithm>
#include <random>

namespace tuner {
namespace {

using namespace board;

/// None of these is a seed that `measure` uses by default.
constexpr Seeds Glance{1'000'000, 50};
constexpr Seeds Look{1'100'000, 200};
constexpr Seeds Verdict{1'200'000, 750};

/// A change that costs this much more at a glance gets no closer look.
constexpr double Hopeless = 8;
constexpr double GoodEnough = 1;

constexpr int FewestMoves = 4;
constexpr int MostMoves = 60;
constexpr int FewestWaterBarrels = 2;
constexpr int MostWaterBarrels = 12;
/// With more of one colour, a board all but plays itself.
constexpr int HeaviestWeight = 5;

double squared(double value) {
    return value * value;
}

/// Each term is 1 at the miss that begins to matter.
double costOf(const Figures& figures, int level) {
    return squared((figures.wins - intendedWins(level)) / 3) + squared((figures.twoStars - 50) / 7) +
           figures.noChain / 0.3 + std::max(0.0, 2 - figures.threeStars);
}

/// A level, with the games that it is judged by and the number of moves that suits them best.
struct Candidate {
    LevelSource level;
    std::vector<Game> games;
    double cost = 0;

    void judge(const Terms& terms, Seeds seeds) {
        level.moves = MostMoves;
        const auto more = playGames(level, terms, seeds);
        games.insert(games.end(), more.begin(), more.end());
        const auto costWith = [&](int moves) { return costOf(figuresOf(games, moves, terms), level.number); };
        for (int moves = FewestMoves; moves < MostMoves; ++moves) {
            if (costWith(moves) < costWith(level.moves)) level.moves = moves;
        }
        cost = costWith(level.moves);
    }
};

/// Makes small changes to a level at random.
class Editor {
public:
    explicit Editor(const LevelSource& level) : dice_(level.number * 100 + level.moves) {
        for (const Coord cell : AllCells) {
            if (!level.cells[cell].hole) cells_.push_back(cell);
        }
        axis_ = cells_.front().column + cells_.back().column;
        isSymmetric_ = std::ranges::all_of(cells_, [&](Coord cell) {
            const Coord other{axis_ - cell.column, cell.row};
            return level.cells[cell] == level.cells[other] && level.fires[cell.column] == level.fires[other.column];
        });
    }

    LevelSource changed(LevelSource level) {
        constexpr std::array Changes{&Editor::changeFire, &Editor::changeFire, &Editor::addWater, &Editor::removeWater,
                                     &Editor::shiftWeight};
        for (int count = 1 + roll(3); count > 0; --count) (this->*Changes[roll(Changes.size())])(level);
        return level;
    }

private:
    int roll(size_t sides) { return static_cast<int>(dice_() % sides); }
    int twin(int column) const { return isSymmetric_ ? axis_ - column : column; }

    Cells cellsWhere(const auto& holds) const {
        Cells found;
        std::ranges::copy_if(cells_, std::back_inserter(found), holds);
        return found;
    }

    Cells waterOf(const LevelSource& level) const {
        return cellsWhere([&](Coord cell) { return level.cells[cell].liquid == BarrelType::Water; });
    }

    void changeFire(LevelSource& level) {
        const Cells above = cellsWhere([&](Coord cell) { return level.fires[cell.column] > 0; });
        const int column = above[roll(above.size())].column;
        level.fires[column] = level.fires[twin(column)] =
            std::clamp(*level.fires[column] + roll(2) * 2 - 1, 1, MaxFire);
    }

    void fillOneOf(const Cells& cells, BarrelType liquid, LevelSource& level) {
        if (cells.empty()) return;
        const Coord cell = cells[roll(cells.size())];
        level.cells[cell].liquid = level.cells[{twin(cell.column), cell.row}].liquid = liquid;
    }

    /// New water goes beside water that is there, so that a level keeps the sources that its designer gave it.
    void addWater(LevelSource& level) {
        const Cells water = waterOf(level);
        if (std::ssize(water) + 2 > MostWaterBarrels) return;
        const auto isBesideWater = [&](Coord cell) {
            return level.cells[cell].liquid == BarrelType::Plain &&
                   std::ranges::any_of(Neighbours, [&](Coord step) { return std::ranges::count(water, cell + step); });
        };
        fillOneOf(water.empty() ? cells_ : cellsWhere(isBesideWater), BarrelType::Water, level);
    }

    void removeWater(LevelSource& level) {
        const Cells water = waterOf(level);
        if (std::ssize(water) - 2 >= FewestWaterBarrels) fillOneOf(water, BarrelType::Plain, level);
    }

    /// The weights stay in falling order, so that the last colour is the rare one.
    void shiftWeight(LevelSource& level) {
        std::vector<int> weights = level.weights;
        --weights[roll(weights.size())];
        ++weights[roll(weights.size())];
        std::ranges::sort(weights, std::greater());
        if (weights.front() <= HeaviestWeight && weights.back() > 0) level.weights = weights;
    }

    std::mt19937 dice_;
    Cells cells_;
    int axis_ = 0;  ///< The sum of a column and its mirror image.
    bool isSymmetric_ = false;
};

}  // namespace

LevelSource search(LevelSource level, const Terms& terms, int changes) {
    Editor editor(level);
    Candidate best{level};
    for (const Seeds seeds : {Glance, Look, Verdict}) best.judge(terms, seeds);

    for (; changes > 0 && best.cost > GoodEnough; --changes) {
        Candidate next{editor.changed(best.level)};
        if (next.level == best.level) continue;
        next.judge(terms, Glance);
        if (next.cost > best.cost + Hopeless) continue;
        next.judge(terms, Look);
        if (next.cost > best.cost) continue;
        next.judge(terms, Verdict);
        if (next.cost < best.cost) best = std::move(next);
    }
    return best.level;
}

}  // namespace tuner
