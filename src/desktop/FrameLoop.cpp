/*
 * Drives the game at up to 60 frames a second and turns SDL events into engine calls. A pass of
 * `run` updates the engine, handles the waiting events, draws unless minimised, and then sleeps
 * until the next frame is due and further until an event comes or the engine's idle time is over.
 * `wake` and `quit` merely push events, which is how another thread can end that wait. `touching_`
 * and `minimised_` keep the calls paired, so a touch ends or is cancelled only if it began.
 */
#include "desktop/FrameLoop.h"

#include <thread>
#include <utility>

namespace desktop {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

constexpr auto FrameTime = std::chrono::nanoseconds(1s) / 60;
constexpr engine::Seconds LongestSleep = 1min;

void push(SDL_EventType type) {
    SDL_Event event{.type = type};
    SDL_PushEvent(&event);
}

void awaitEvent(engine::Seconds longest) {
    // Rounding up keeps a wait of less than a millisecond from becoming 0 and being skipped. The
    // cap also keeps the count small enough for an int.
    const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(std::min(longest, LongestSleep));
    // With no event to fill in, SDL leaves the one that ends the wait in the queue, for `run` to
    // poll.
    if (timeout > 0ms) SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout.count()));
}

}  // namespace

void FrameLoop::run() {
    auto updated = steady_clock::now();
    auto nextFrame = updated;
    while (running_) {
        const auto now = steady_clock::now();
        engine_.update(now - std::exchange(updated, now));
        // Once a quit is handled, the events behind it are left alone.
        for (SDL_Event event; running_ && SDL_PollEvent(&event);) handle(event);
        if (!minimised_) engine_.draw();

        // Counting from when this frame was due keeps the pace even; after a stall or a sleep it starts afresh.
        nextFrame = (now - nextFrame < FrameTime ? nextFrame : now) + FrameTime;
        std::this_thread::sleep_until(nextFrame);
        // The time since the update is taken off: with 500 ms idle and 17 ms gone, the wait is at
        // most 483 ms.
        if (running_) awaitEvent(engine_.idleTime() - (steady_clock::now() - updated));
    }
    engine_.update(0s);  // A payment that has just been answered is still credited.
}

void FrameLoop::wake() {
    push(SDL_USEREVENT);
}

void FrameLoop::quit() {
    push(SDL_QUIT);
}

void FrameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: running_ = false; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
        case SDL_MOUSEMOTION:
            if (touching_) engine_.touchMoved(toVirtual(event.motion.x, event.motion.y));
            break;
    }
}

void FrameLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setMinimised(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: showAgain(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: cancelTouch(); break;
    }
}

void FrameLoop::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const engine::Point point = toVirtual(event.x, event.y);
    if (event.state == SDL_PRESSED) {
        // A touch still open here never got its release, so it is cancelled before a new one
        // begins.
        cancelTouch();
        // A press outside the engine's screen starts no touch, so the moves and the release that
        // follow it are ignored too.
        touching_ = engine::Rect({}, engine_.screenSize()).contains(point);
        if (touching_) engine_.touchBegan(point);
    } else if (std::exchange(touching_, false)) {
        engine_.touchEnded(point);
    }
}

void FrameLoop::handleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: engine_.keyPressed(engine::Key::Back); break;
        case SDLK_APPLICATION:
        case SDLK_MENU: engine_.keyPressed(engine::Key::Menu); break;
    }
}

void FrameLoop::setMinimised(bool minimised) {
    // Several window events can report the same state; only a real change reaches the application.
    if (std::exchange(minimised_, minimised) == minimised) return;
    if (minimised) {
        cancelTouch();
        application_.enterBackground();
    } else {
        application_.enterForeground();
        showAgain();
    }
}

/// For a window that has lost its picture.
void FrameLoop::showAgain() {
    window_.expose();
    engine_.invalidate();
}

void FrameLoop::cancelTouch() {
    if (std::exchange(touching_, false)) engine_.touchCancelled();
}

engine::Point FrameLoop::toVirtual(int x, int y) const {
    return window_.projection(engine_.screenSize()).toVirtual(x, y);
}

}  // namespace desktop
