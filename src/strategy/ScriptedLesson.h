#pragma once

#include "ui/Lesson.h"

namespace game {

/// A lesson that is read from a table of steps.
class ScriptedLesson : public Lesson {
public:
    struct Step {
        Rect hole;
        Caption caption;
        /// The step waits until this button's handler calls `next`. Without one, a tap anywhere goes on.
        MenuItem* button = nullptr;
        std::function<void()> onShow{};
    };

    /// `onChange` is called when a script begins or ends.
    ScriptedLesson(CommonLayer& owner, std::function<void()> onChange)
        : Lesson(owner), onChange_(std::move(onChange)) {}

    /// `then` follows the last step.
    void play(std::vector<Step> steps, std::function<void()> then = {});
    /// Does nothing while no script runs.
    void next();

private:
    void show(const Step& step);

    std::function<void()> onChange_;
    std::vector<Step> steps_;
    std::size_t present_ = 0;
    std::function<void()> then_;
};

inline ScriptedLesson::Step tellOf(const Node& target, Caption caption) {
    return {target.worldBox(), caption};
}

inline ScriptedLesson::Step askFor(MenuItem& button, Caption caption) {
    return {{}, caption, &button};
}

}  // namespace game
