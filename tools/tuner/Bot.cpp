/*
 * Picks chains by playing each candidate on a copy of the level and scoring what is left. Both
 * bots gather candidates in their own way, one with a bounded search and the other with random
 * walks, and pass them to a Choice, which keeps the best under the bot's taste. playOut repeats
 * this until the level is over or no chain is found.
 */
#include "tuner/Bot.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <random>

#include "board/Chain.h"
#include "board/Gravity.h"
#include "board/Move.h"
#include "board/Removal.h"

namespace tuner {
namespace {

using namespace board;

/// What a bot sees in a position, in points.
struct Taste {
    int fire;
    int water;
    int rowAboveStreet;  ///< For each water barrel, as is the next.
    int columnFromFire;
    int oil;
    int barrelRemoved;
};

// Under this taste a water barrel in row 2, three columns from the nearest fire, is worth 400 - 2
// * 25 - 3 * 25 = 275 points.
constexpr Taste CarefulTaste{-1000, 400, -25, -25, -60, 12};
constexpr Taste HastyTaste{-1000, 300, -15, -30, -20, 20};

/// A board of few colours holds more chains than anybody would look at.
constexpr int ChainsFromWater = 40;
constexpr int ChainsFromDryBarrel = 8;
constexpr int HastyTriesFromWater = 6;

// Answers Side, more than any real distance, when nothing burns.
int columnsToFire(const LevelState& level, int from) {
    int across = Side;
    for (int column = 0; column < Side; ++column) {
        if (level.fires[column] > 0) across = std::min(across, std::abs(column - from));
    }
    return across;
}

// The level comes by value because the chain is carried out on it. A win answers the largest int,
// which no other chain can beat.
int worthAfter(LevelState level, const Cells& chain, const Taste& taste) {
    Removal(level, chain).finish(level);
    if (level.levelWon) return INT_MAX;
    closeGaps(level.board, chain);

    int worth = level.fireSum() * taste.fire;
    if (level.board.waterGaugeCapacity > 0) worth += level.waterGaugePoints * taste.barrelRemoved;
    for (const Coord cell : AllCells) {
        const BarrelType kind = level.board.getSquare(cell).barrelKind;
        if (kind == BarrelType::Oil) worth += taste.oil;
        if (kind != BarrelType::Water) continue;
        worth +=
            taste.water + cell.row * taste.rowAboveStreet + columnsToFire(level, cell.column) * taste.columnFromFire;
    }
    return worth;
}

/// The best of the chains that have been considered.
class Choice {
public:
    Choice(const LevelState& level, const Taste& taste) : level_(level), taste_(taste) {}

    void consider(const Cells& chain) {
        if (!takesAMove(chain)) return;
        const int worth = worthAfter(level_, chain, taste_);
        // The first of equals stays. `best_` is asked first because a worth can be below zero, and
        // would lose to the initial 0 of `bestWorth_`.
        if (best_ && worth <= bestWorth_) return;
        best_ = chain;
        bestWorth_ = worth;
    }

    const std::optional<Cells>& best() const { return best_; }

private:
    const LevelState& level_;
    const Taste& taste_;
    std::optional<Cells> best_;
    int bestWorth_ = 0;
};

bool canJoin(const Board& board, const Cells& chain, Coord cell) {
    return onBoard(cell) && board.getSquare(cell).colour == board.getSquare(chain[0]).colour &&
           std::ranges::find(chain, cell) == chain.end();
}

/// Visits the chains that begin with `chain`, as many as the budget allows.
void forEachLonger(const Board& board, Cells& chain, int& budget, const auto& visit) {
    // Goes depth first and takes each step back before the next. The whole search shares one
    // budget, so the first directions may use it up: with 8, a chain that can grow by eight cells
    // straight away leaves nothing for other ways.
    for (const Coord step : Neighbours) {
        if (budget == 0 || !canJoin(board, chain, chain.back() + step)) continue;
        --budget;
        chain.push_back(chain.back() + step);
        visit();
        forEachLonger(board, chain, budget, visit);
        chain.pop_back();
    }
}

std::optional<Cells> chooseCarefully(const LevelState& level) {
    Choice choice(level, CarefulTaste);
    Cells chain;
    Cells longest;
    for (const Coord start : AllCells) {
        const Square& square = level.board.getSquare(start);
        if (!square.hasBarrel()) continue;
        const bool isWater = square.barrelKind == BarrelType::Water;
        int budget = isWater ? ChainsFromWater : ChainsFromDryBarrel;
        chain = longest = {start};
        forEachLonger(level.board, chain, budget, [&] {
            if (isWater) choice.consider(chain);
            if (!isWater && chain.size() > longest.size()) longest = chain;
        });
        // From a dry barrel only the longest chain found is scored. From water the longer chains
        // have been scored already, and `longest` is still the start alone.
        choice.consider(longest);
    }
    return choice.best();
}

/// Adds a neighbour of the chain's end, any that fits. False at a dead end.
bool wander(const Board& board, Cells& chain, std::minstd_rand& whim) {
    // Begins at a random neighbour and goes once round them all, so false means that none fits.
    const auto first = whim();
    for (size_t turn = 0; turn < Neighbours.size(); ++turn) {
        const Coord next = chain.back() + Neighbours[(first + turn) % Neighbours.size()];
        if (!canJoin(board, chain, next)) continue;
        chain.push_back(next);
        return true;
    }
    return false;
}

std::optional<Cells> chooseHastily(const LevelState& level) {
    Choice choice(level, HastyTaste);
    // The seed comes from the level itself, so the same position always gets the same choice.
    std::minstd_rand whim(level.removalPoints + 1);
    for (const Coord start : AllCells) {
        const Square& square = level.board.getSquare(start);
        if (!square.hasBarrel()) continue;
        const bool isWater = square.barrelKind == BarrelType::Water;
        for (int tries = isWater ? HastyTriesFromWater : 1; tries > 0; --tries) {
            Cells chain{start};
            while (wander(level.board, chain, whim)) {
                // From water each length on the way is a candidate, from other barrels just the
                // finished walk.
                if (isWater) choice.consider(chain);
            }
            if (!isWater) choice.consider(chain);
        }
    }
    return choice.best();
}

}  // namespace

std::optional<Cells> chooseChain(const LevelState& level, Bot bot) {
    return bot == Bot::Careful ? chooseCarefully(level) : chooseHastily(level);
}

bool playOut(LevelState& level, Bot bot) {
    while (!level.isOver()) {
        const auto chain = chooseChain(level, bot);
        if (!chain) break;
        playMove(level, *chain);
    }
    return level.levelWon;
}

}  // namespace tuner
