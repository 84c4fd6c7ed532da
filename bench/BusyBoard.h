#pragma once

#include "support/Playing.h"

// A full board with everything that can move moving.
namespace bench {

/// Ten seconds.
inline constexpr int BusyFrames = 600;

inline void openBusyBoard(support::Player& player) {
    using namespace support;
    openBoard(player, Sketch{.rows = Picture(board::Side, "r r~ r r r* r r r~"),
                             .fires = "66666666",
                             .moves = 99,
                             .colours = 1,
                             .perks = {.oilGauge = 2, .waterGauge = 5}});
    awaitTurn(player);
    player.wait(5s);
}

/// Plays a long chain, unless the last one is still running.
inline void keepBoardBusy(support::Player& player) {
    if (!support::playScreen().waitsForMove()) return;
    support::drawChain(player, {{0, 2}, {7, 2}, {7, 1}, {0, 1}, {0, 0}, {3, 0}});
    player.release();
}

}  // namespace bench
