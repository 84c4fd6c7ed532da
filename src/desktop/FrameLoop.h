#pragma once

#include "desktop/Window.h"
#include "engine/Engine.h"

namespace desktop {

/// Feeds an engine with time and the window's input: 60 frames a second while something moves, none while nothing does.
class FrameLoop {
public:
    FrameLoop(Window& window, engine::Engine& engine, engine::Application& application)
        : window_(window), engine_(engine), application_(application) {}

    /// Returns when the window is closed or `quit` is called.
    void run();

    /// These two may be called from any thread.
    static void wake();
    static void quit();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void setMinimised(bool minimised);
    void showAgain();
    void cancelTouch();
    engine::Point toVirtual(int x, int y) const;

    Window& window_;
    engine::Engine& engine_;
    engine::Application& application_;
    bool running_ = true;
    bool minimised_ = false;
    bool touching_ = false;
};

}  // namespace desktop
