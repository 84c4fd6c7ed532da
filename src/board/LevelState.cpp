/*
 * Keeps the rules for fires, moves, winning and losing. The flags `levelWon` and `levelFailed` let
 * a win or loss be reported once, so callers can act on a true result without checking for
 * repeats.
 */
#include "board/LevelState.h"

#include <algorithm>
#include <numeric>

namespace board {

LevelState::LevelState(const Board& start)
    : board(start),
      bouts(start.moves),
      hammerCount(start.hammers),
      chColorCount(start.colourChanges),
      fires(start.fireLevels),
      peakFires(start.fireLevels) {}

int LevelState::fireSum() const {
    return std::accumulate(fires.begin(), fires.end(), 0);
}

bool LevelState::pourIntoHouse(int column, BarrelType liquid) {
    int& fire = fires[column];
    if (fire == 0) return false;
    // Oil on a fire that is at `MaxFire` changes nothing but still counts as a hit.
    fire = liquid == BarrelType::Water ? fire - 1 : std::min(fire + 1, MaxFire);
    peakFires[column] = std::max(peakFires[column], fire);
    return true;
}

bool LevelState::claimWin() {
    if (levelWon || fireSum() > 0) return false;
    levelWon = true;
    return true;
}

bool LevelState::endTurn() {
    --bouts;
    // Using the last move is no loss if every fire is out.
    if (levelFailed || bouts > 0 || fireSum() == 0) return false;
    levelFailed = true;
    return true;
}

void LevelState::resumeWith(int moves) {
    // Replaces the moves left instead of adding to them.
    bouts = moves;
    levelFailed = false;
}

}  // namespace board
