/*
 * Each booster changes the level in place, and those that touch barrels answer which cells
 * changed.
 */
#include "board/Boosters.h"

#include "board/Barrels.h"

namespace board {
namespace {

constexpr int BoosterWaterBarrels = 3;
constexpr int BoosterMoves = 5;

}  // namespace

Cells applyWaterBooster(LevelState& level) {
    return convertRandomBarrels(level.board, BarrelType::Plain, BarrelType::Water, BoosterWaterBarrels);
}

ColourMerge applyColourBooster(LevelState& level) {
    // Rarest and commonest go by the level's colour weights, not by a count of the barrels now on
    // the board.
    const Type from = level.board.getMinRandType();
    const Type to = level.board.getMaxRandType();
    return {from, to, recolourBarrels(level.board, from, to)};
}

void applyMovesBooster(LevelState& level) {
    level.bouts += BoosterMoves;
}

}  // namespace board
