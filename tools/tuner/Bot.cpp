#include "tuner/Bot.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "board/Chain.h"
#include "board/Gravity.h"
#include "board/Move.h"
#include "board/Removal.h"

namespace tuner {
namespace {

using namespace board;

/// A board of few colours holds more chains than anybody would look at.
constexpr int ChainsPerStart = 60;

constexpr int FireCost = 1000;
constexpr int WaterWorth = 400;
constexpr int OilCost = 60;
constexpr int WorthPerStep = 25;
constexpr int GaugePointWorth = 12;

/// Rows down and columns across from a cell to the nearest burning house.
int stepsToFire(const LevelState& level, Coord cell) {
    int across = Side;
    for (int column = 0; column < Side; ++column) {
        if (level.fires[column] > 0) across = std::min(across, std::abs(column - cell.column));
    }
    return across + cell.row;
}

int worthOf(const LevelState& level) {
    int worth = -level.fireSum() * FireCost;
    if (level.board.waterGaugeCapacity > 0) worth += level.waterGaugePoints * GaugePointWorth;
    for (const Coord cell : AllCells) {
        const BarrelType kind = level.board.getSquare(cell).barrelKind;
        if (kind == BarrelType::Water) worth += WaterWorth - stepsToFire(level, cell) * WorthPerStep;
        if (kind == BarrelType::Oil) worth -= OilCost;
    }
    return worth;
}

int worthAfter(LevelState level, const Cells& chain) {
    Removal(level, chain).finish(level);
    if (level.levelWon) return INT_MAX;
    closeGaps(level.board, chain);
    return worthOf(level);
}

class Search {
public:
    explicit Search(const LevelState& level) : level_(level) {
        for (const Coord start : AllCells) {
            budget_ = ChainsPerStart;
            if (level.board.getSquare(start).hasBarrel()) extend(start);
        }
    }

    const std::optional<Cells>& best() const { return best_; }

private:
    void extend(Coord cell) {
        chain_.push_back(cell);
        if (takesAMove(chain_)) consider();
        for (const Coord step : Neighbours) {
            if (budget_ > 0 && canJoin(cell + step)) extend(cell + step);
        }
        chain_.pop_back();
    }

    bool canJoin(Coord cell) const {
        return onBoard(cell) && level_.board.getSquare(cell).colour == level_.board.getSquare(chain_[0]).colour &&
               std::ranges::find(chain_, cell) == chain_.end();
    }

    void consider() {
        --budget_;
        const int worth = worthAfter(level_, chain_);
        if (best_ && worth <= bestWorth_) return;
        best_ = chain_;
        bestWorth_ = worth;
    }

    const LevelState& level_;
    Cells chain_;
    int budget_ = 0;
    std::optional<Cells> best_;
    int bestWorth_ = 0;
};

}  // namespace

std::optional<Cells> chooseChain(const LevelState& level) {
    return Search(level).best();
}

bool playOut(LevelState& level) {
    while (!level.isOver()) {
        const auto chain = chooseChain(level);
        if (!chain) break;
        playMove(level, *chain);
    }
    return level.levelWon;
}

}  // namespace tuner
