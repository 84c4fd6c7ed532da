#pragma once

#include <map>

#include "shell/Booster.h"

namespace game {

enum class StartMode { Level = 1, Task, Battle };

/// Which game is to be played on the board, and how the player got there.
struct PlayDescriptor {
    StartMode startMode = StartMode::Level;
    int targetId = 0;    ///< the level's number, or the id of the city
    int difficulty = 0;  ///< of a task or a battle, 1 to 6
    int battlesWon = 0;
    int battlesNeeded = 0;

    bool fromNext = false;    ///< the player goes straight on from the game before,
    int previousColours = 0;  ///< whose board had this many colours
    bool replay = false;      ///< the same game is started again
    bool backToMap = false;   ///< the level before was skipped

    // Filled in by the level-start dialog.
    int colours = 0;
    BoosterFlags boosters{};
    std::map<int, int> strengthAtStart{};  ///< of each guard of the team, by id, before the start took its point
};

}  // namespace game
