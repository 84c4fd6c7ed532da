#pragma once

namespace game {

/// The tutorial advances on three step counters at once.
enum class Track {
    Main = 2,    ///< leads through the levels and from screen to screen
    Cities = 3,  ///< cities, guards and exploration; its last step ends the tutorial
    Hammer = 4,  ///< the hammer lesson
};

}  // namespace game
