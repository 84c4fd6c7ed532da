#pragma once

#include "desktop/Sdl.h"
#include "support/Player.h"

namespace window {

/// A touch, and how to tell that the window is ready for it. All is in the window's pixels.
struct Cue {
    desktop::Owned<SDL_Surface> picture;
    SDL_Rect landmark;  ///< The part of the picture to look for.
    std::vector<engine::Point> path;
};

/// Plays without a window from a first start until level 1 is passed, then quits on the settings screen.
std::vector<Cue> rehearseFirstLevel();

}  // namespace window
