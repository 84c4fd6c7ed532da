#pragma once

#include "engine/Backend.h"

namespace engine {

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;
    /// Sets the virtual screen up and runs the first scene.
    virtual void launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

enum class Key { Back, Menu };

/// The engine, as a back end sees it. While one exists, the functions of Services.h reach its parts.
/// Any call may throw `FatalError`; after that, only destroy it.
class Engine {
public:
    explicit Engine(Backend backend);
    ~Engine();

    /// Moves every action and timer on and changes the scene if that is due. The posted tasks run last, since the time
    /// that has passed is none of theirs.
    void update(Seconds elapsed);
    /// Presents the scene if it looks different from what was last presented, and answers whether it did.
    bool draw();
    /// Makes the next `draw` present in any case, as a window needs after it was covered or resized.
    void invalidate();
    /// How long nothing will change without input or a posted task: zero while something moves. After a sleep,
    /// pass the time slept to `update` before any input, so that what the input starts doesn't jump ahead.
    Seconds idleTime() const;

    /// The one finger, in the units of the virtual screen.
    void touchBegan(Point point);
    void touchMoved(Point point);
    void touchEnded(Point point);
    void touchCancelled();
    void keyPressed(Key key);

    /// The size of the virtual screen, as the application has set it.
    Size screenSize() const;

    struct Parts;

private:
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
