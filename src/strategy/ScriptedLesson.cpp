/*
 * Walks through a table of steps: `play` shows the first, and `next` shows the following one or
 * ends the lesson.
 */
#include "strategy/ScriptedLesson.h"

#include <utility>

namespace game {

void ScriptedLesson::play(std::vector<Step> steps, std::function<void()> then) {
    steps_ = std::move(steps);
    then_ = std::move(then);
    present_ = 0;
    show(steps_.front());
    onChange_();
}

void ScriptedLesson::next() {
    if (!isRunning()) return;
    if (++present_ < steps_.size()) return show(steps_[present_]);
    end();
    onChange_();
    // The callback is emptied before it is called, so it can `play` another script with a callback
    // of its own.
    if (then_) std::exchange(then_, nullptr)();
}

void ScriptedLesson::show(const Step& step) {
    if (step.button) {
        demand(*step.button, step.caption);
    } else {
        explain(step.hole, step.caption, [this] { next(); });
    }
    if (step.onShow) step.onShow();
}

}  // namespace game
