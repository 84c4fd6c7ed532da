#pragma once

#include <SDL_surface.h>

#include "desktop/Projection.h"
#include "support/Child.h"
#include "support/Folders.h"

namespace window {

/// An X display of its own, with a mouse. On it the game's window is of the size that its art is drawn for.
class Desk {
public:
    Desk();
    ~Desk() { server_.stop(); }

    /// The variable that leads a program here.
    const std::string& variable() const { return variable_; }

    /// Presses at the first of these pixels of the window, moves through the others and lets go.
    void stroke(const std::vector<engine::Point>& path) const;
    /// Whether the window is just like `picture` within `area`.
    bool shows(const SDL_Surface& picture, SDL_Rect area) const;

private:
    support::TemporaryFolder folder_;
    support::Child server_;
    std::string variable_;
};

}  // namespace window
