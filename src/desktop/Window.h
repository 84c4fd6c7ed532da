#pragma once

#include "desktop/Projection.h"
#include "desktop/Sdl.h"
#include "engine/Backend.h"

namespace desktop {

inline constexpr const char* GameTitle = "Barrel Brigade";

/// SDL's video system, running for as long as this lives. Throws when there is no display.
class Display {
public:
    Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();
};

class WindowPainter;

/// A resizable portrait window that fits the display, with the renderer that suits the machine.
class Window {
public:
    explicit Window(const std::filesystem::path& iconFile);

    engine::Renderer& renderer() { return *renderer_; }
    const engine::Renderer& renderer() const { return *renderer_; }
    /// Once the window has been uncovered or resized, the display no longer holds its picture: the next frame
    /// is shown whole.
    void expose();
    /// Between the virtual screen and the window, in the coordinates of mouse events.
    Projection projection(engine::Size virtualScreen) const;

private:
    Owned<SDL_Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    WindowPainter* software_ = nullptr;  ///< The renderer, when it paints in main memory.
};

}  // namespace desktop
