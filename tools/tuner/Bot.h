#pragma once

#include <optional>

#include "board/LevelState.h"

/// A plain player. It looks one move ahead, knows nothing of the barrels to come, uses no props and draws no
/// random number.
namespace tuner {

/// The chain that leaves the best position; none if no chain can be drawn.
std::optional<board::Cells> chooseChain(const board::LevelState& level);

/// Plays until the level is won, lost or without a chain. True if it is won.
bool playOut(board::LevelState& level);

}  // namespace tuner
