/*
 * Adds up the two gauges after a refill and spends full ones by turning plain new barrels into
 * water or oil. Each drop changes the board at once, so a later one can't pick the same barrel,
 * and the order of the drops affects the result.
 */
#include "board/Gauges.h"

#include "board/Chain.h"
#include "shell/Random.h"

namespace board {
namespace {

constexpr int WaterTries = 65;
constexpr int OilTries = 40;

std::optional<Coord> sendDrop(Board& board, BarrelType liquid, const Cells& newBarrels) {
    const int count = static_cast<int>(newBarrels.size());
    for (int tries = liquid == BarrelType::Water ? WaterTries : OilTries; tries > 0; --tries) {
        const int pick = game::random(0, count);
        // `pick` can equal `count`, which wastes a try. Without new barrels that is the only
        // result, so nothing is read from the empty list.
        if (pick == count || board.getSquare(newBarrels[pick]).barrelKind != BarrelType::Plain) continue;
        board.squares[newBarrels[pick]].barrelKind = liquid;
        return newBarrels[pick];
    }
    return std::nullopt;
}

// A capacity of 0 must never count as full: subtracting it would keep the water loop going for
// ever.
bool isFull(int points, int capacity) {
    return capacity > 0 && points >= capacity;
}

}  // namespace

GaugeAdvance advanceGauges(LevelState& level, const Cells& chain, const Cells& newBarrels) {
    Board& board = level.board;
    GaugeAdvance advance;
    const auto drainWater = [&] {
        if (!isFull(level.waterGaugePoints, board.waterGaugeCapacity)) return false;
        // The surplus is kept: 23 points at a capacity of 10 give two drops and leave 3. The
        // points are spent even if the drop finds no barrel.
        level.waterGaugePoints -= board.waterGaugeCapacity;
        advance.water.push_back(sendDrop(board, BarrelType::Water, newBarrels));
        return true;
    };

    // The oil drop leaves between the first water drop and any further ones.
    bool waterLeft = drainWater();
    if (takesAMove(chain) && isFull(++level.oilGaugeCount, board.oilGaugeCapacity)) {
        level.oilGaugeCount = 0;
        advance.oil.push_back(sendDrop(board, BarrelType::Oil, newBarrels));
    }
    while (waterLeft) waterLeft = drainWater();
    return advance;
}

}  // namespace board
