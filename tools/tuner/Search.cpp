#include "tuner/Search.h"

#include <algorithm>
#include <limits>
#include <random>

namespace tuner {
namespace {

using namespace board;

/// None of these is a seed that `measure` uses by default.
constexpr Seeds Glance{1'000'000, 50};
constexpr Seeds Look{1'100'000, 200};
constexpr Seeds Verdict{1'200'000, 550};

/// A change that costs this much more at a glance gets no closer look.
constexpr double Hopeless = 15;
constexpr double GoodEnough = 1.5;

constexpr double TwoStarShare = 0.52;
constexpr double ThreeStarShare = 0.025;

constexpr int FewestMoves = 4;
constexpr int MostMoves = 65;
constexpr int FewestWaterBarrels = 2;
constexpr int MostWaterBarrels = 14;
/// With more of one colour, a board all but plays itself.
constexpr int HeaviestWeight = 5;
constexpr size_t ColoursToGrowTo = 4;

double squared(double value) {
    return value * value;
}

/// Each term is 1 at the miss that begins to matter. Stars are judged by the score that ought to earn them: unlike
/// their share of the wins, that still shows the way when none of the wins earn them, or all.
double costOf(const std::vector<Game>& games, int moves, int level, const Terms& terms) {
    const std::vector<int> scores = winningScores(games, moves);
    if (scores.empty()) return std::numeric_limits<double>::max();
    const Figures figures = figuresOf(games, moves, terms);
    const double middling = scores[static_cast<size_t>(scores.size() * TwoStarShare)];
    const double splendid = scores[static_cast<size_t>(scores.size() * ThreeStarShare)];
    return squared((figures.wins - intendedWins(level)) / 4) + squared((middling / terms.star2 - 1) / 0.05) +
           squared(std::min(splendid / terms.star3 - 1, 0.0) / 0.025) + figures.noChain / 0.3;
}

/// A level, with the games that it is judged by and the number of moves that suits them best.
struct Candidate {
    LevelSource level;
    std::vector<Game> games;
    double cost = 0;

    void judge(const Terms& terms, Seeds seeds) {
        level.moves = MostMoves;
        const auto more = playGames(level, terms.perks, seeds);
        games.insert(games.end(), more.begin(), more.end());
        const auto costWith = [&](int moves) { return costOf(games, moves, level.number, terms); };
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
        constexpr std::array Changes{&Editor::changeFire, &Editor::changeAllFires, &Editor::addWater,
                                     &Editor::removeWater, &Editor::shiftWeight};
        for (int count = 1 + roll(3); count > 0; --count) (this->*Changes[roll(Changes.size())])(level);
        return level;
    }

private:
    int roll(size_t sides) { return static_cast<int>(dice_() % sides); }
    int upOrDown() { return roll(2) * 2 - 1; }
    int twin(int column) const { return isSymmetric_ ? axis_ - column : column; }

    Cells cellsWhere(const auto& holds) const {
        Cells found;
        std::ranges::copy_if(cells_, std::back_inserter(found), holds);
        return found;
    }

    Cells waterOf(const LevelSource& level) const {
        return cellsWhere([&](Coord cell) { return level.cells[cell].liquid == BarrelType::Water; });
    }

    static void fan(std::optional<int>& fire, int by) {
        if (fire > 0) fire = std::clamp(*fire + by, 1, MaxFire);
    }

    void changeFire(LevelSource& level) {
        const Cells above = cellsWhere([&](Coord cell) { return level.fires[cell.column] > 0; });
        const int column = above[roll(above.size())].column;
        fan(level.fires[column], upOrDown());
        level.fires[twin(column)] = level.fires[column];
    }

    void changeAllFires(LevelSource& level) {
        const int by = upOrDown();
        for (auto& fire : level.fires) fan(fire, by);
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

    /// The weights stay in falling order, so that the last colour is the rare one. A fourth colour may join.
    void shiftWeight(LevelSource& level) {
        std::vector<int> weights = level.weights;
        --weights[roll(weights.size())];
        if (weights.size() < ColoursToGrowTo) weights.push_back(0);
        ++weights[roll(weights.size())];
        std::ranges::sort(weights, std::greater());
        if (weights.size() > level.weights.size() && weights.back() == 0) weights.pop_back();
        if (weights.front() <= HeaviestWeight && weights.back() > 0) level.weights = weights;
    }

    std::mt19937 dice_;
    Cells cells_;
    int axis_ = 0;  ///< The sum of a column and its mirror image.
    bool isSymmetric_ = false;
};

}  // namespace

LevelSource search(const LevelSource& level, const Terms& terms, int changes) {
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
