#pragma once

#include "engine/Layer.h"

namespace engine {

class Renderer;

/// Keeps the stage: which scene is on it, the change to the next, and the passing of time there.
class Director {
public:
    explicit Director(const Renderer& renderer);

    /// The physical screen, in pixels.
    Size visibleSize() const { return visibleSize_; }
    /// The virtual screen, which is stretched over the physical one.
    Size screenSize() const { return screenSize_; }
    void setScreenSize(Size size) { screenSize_ = size; }

    /// Takes effect between frames. With a `fade` the old scene sinks into black for half that time and the new one
    /// rises from it. From this call until the end of the fade no touch or key is delivered.
    void replaceScene(Ref<Scene> scene, Seconds fade = 0s);
    const Ref<Scene>& runningScene() const { return running_; }
    bool takesInput() const { return running_ && !next_ && !fade_; }

    /// Holds all actions and timers, as in the background.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }

    /// The release pool: keeps a node alive until the frame is over.
    void releaseLater(Ref<Node> node) { releasePool_.push_back(std::move(node)); }
    Scheduler& scheduler() { return scheduler_; }

    /// Answers whether another scene came on stage.
    bool advance(Seconds elapsed);
    void render(std::vector<Quad>& quads) const;
    Seconds idleTime() const;
    /// Takes the scene off the stage for good.
    void end();

private:
    struct Fade {
        Seconds half;
        Seconds passed{};

        double darkness() const { return 1 - std::abs(passed / half - 1); }
    };

    bool changeSceneIfDue();

    Size visibleSize_;
    Size screenSize_;
    Scheduler scheduler_;
    Ref<Scene> running_;
    Ref<Scene> next_;
    std::optional<Fade> fade_;
    std::vector<Ref<Node>> releasePool_;
    bool animating_ = true;
};

}  // namespace engine
