/*
 * Moves the stage on in steps: timers run first, then a waiting scene may take over, and the
 * release pool is emptied last. With a fade the change waits until the screen is black, halfway
 * through.
 */
#include "engine/Director.h"

#include <utility>

#include "engine/Backend.h"
#include "engine/Services.h"
#include "engine/TouchDispatcher.h"

namespace engine {

Director::Director(const Renderer& renderer) : visibleSize_(renderer.visibleSize()), screenSize_(visibleSize_) {}

void Director::replaceScene(Ref<Scene> scene, Seconds fade) {
    // A scene that was still waiting is dropped without having entered.
    releaseLater(std::exchange(next_, std::move(scene)));
    fade_.reset();
    if (fade > 0s) fade_ = Fade{fade / 2};
}

bool Director::advance(Seconds elapsed) {
    if (!animating_) return false;
    scheduler_.advance(elapsed);
    if (fade_) fade_->passed += elapsed;
    const bool changed = changeSceneIfDue();
    if (fade_ && fade_->passed >= 2 * fade_->half) fade_.reset();
    if (takesInput()) running_->finishEntering();
    releasePool_.clear();
    return changed;
}

bool Director::changeSceneIfDue() {
    if (!next_ || (fade_ && fade_->passed < fade_->half)) return false;
    touchDispatcher().cancelled();
    if (running_) running_->leave();
    // `next_` is empty before the new scene enters, so a `replaceScene` called while entering
    // isn't lost. The old scene lives on in the pool until the step ends.
    releaseLater(std::exchange(running_, std::exchange(next_, nullptr)));
    running_->enter();
    return true;
}

void Director::render(std::vector<Quad>& quads) const {
    const Rect screen({}, screenSize_);
    Canvas canvas{&quads, screen};
    if (running_) running_->render(canvas);
    if (!fade_) return;
    canvas.opacity = fade_->darkness();
    canvas.fill(screen, black());
}

Seconds Director::idleTime() const {
    if (!animating_) return 1h;
    return next_ || fade_ ? 0s : scheduler_.idleTime();
}

void Director::end() {
    touchDispatcher().cancelled();
    if (running_) running_->leave();
    running_ = next_ = nullptr;
    scheduler_ = {};
    releasePool_.clear();
}

}  // namespace engine
