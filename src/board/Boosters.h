#pragma once

#include "board/LevelState.h"

/// The three boosters, which act once, in this order, before the first move.
namespace board {

/// Turns three plain barrels into water barrels, or as many as there are.
Cells applyWaterBooster(LevelState& level);

struct ColourMerge {
    Type from;
    Type to;
    Cells cells;
};

/// Gives the barrels of the rarest colour the commonest one.
ColourMerge applyColourBooster(LevelState& level);

void applyMovesBooster(LevelState& level);

}  // namespace board
