#pragma once

#include <optional>

#include "board/LevelState.h"

/// Plain players. They look one move ahead, know nothing of the barrels to come, use no props and draw none of the
/// game's random numbers.
namespace tuner {

enum class Bot {
    Careful,  ///< Tries the ways on from every water barrel, and weighs where all the water then lies.
    Hasty,    ///< Tries a few chains as they meet the eye, and likes them long. Levels are not tuned to it.
};

/// The chain that the bot likes best; none if no chain can be drawn.
std::optional<board::Cells> chooseChain(const board::LevelState& level, Bot bot = Bot::Careful);

/// Plays until the level is won, lost or without a chain. True if it is won.
bool playOut(board::LevelState& level, Bot bot = Bot::Careful);

}  // namespace tuner
