#pragma once

#include "board/Board.h"

/// Changes to several barrels at once, which guards' techniques and boosters share.
namespace board {

/// Turns up to `count` different barrels of one kind, drawn at random, into another kind.
Cells convertRandomBarrels(Board& board, BarrelType from, BarrelType to, int count);

/// Gives every barrel of one colour another colour.
Cells recolourBarrels(Board& board, Type from, Type to);

}  // namespace board
