#pragma once

#include "board/LevelState.h"

namespace board {

/// Plays a playable chain, or the single cell of a hammer blow, to the end of its turn. These are the steps that
/// the play screen takes, in the same order and with the same random draws, without the waiting in between.
/// Afterwards the level may be `levelWon`, and ready for `settleWin`, or `levelFailed`.
void playMove(LevelState& level, const Cells& chain);

}  // namespace board
