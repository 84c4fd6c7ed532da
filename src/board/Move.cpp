/*
 * Runs one whole turn on the level: removal and flows, gaps and refill, gauges, techniques, then
 * the end of the turn. A win at either early check skips the rest.
 */
#include "board/Move.h"

#include "board/Chain.h"
#include "board/Gauges.h"
#include "board/Gravity.h"
#include "board/Removal.h"
#include "board/Techniques.h"

namespace board {

void playMove(LevelState& level, const Cells& chain) {
    if (!takesAMove(chain)) --level.hammerCount;
    Removal(level, chain).finish(level);
    if (level.levelWon) return;

    closeGaps(level.board, chain);
    const Cells newBarrels = refill(level.board, chain);
    if (level.claimWin()) return;

    advanceGauges(level, chain, newBarrels);
    // A hammer blow ends here: it sets off no techniques and costs no move.
    if (!takesAMove(chain)) return;

    for (const auto& queued : queueTechniques(level)) runTech(level, queued.id);
    level.claimWin();
    level.endTurn();
}

}  // namespace board
