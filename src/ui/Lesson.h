#pragma once

#include <variant>
#include <vector>

#include "ui/CommonLayer.h"

namespace game {

/// Leads the player through tutorial steps on a screen or a dialog. From a step until `end` it takes every touch
/// there, so that only what the step asks for can be done. Dialogs opened over its owner aren't affected.
class Lesson : public Layer {
public:
    struct Step {
        /// What is pointed at: a node, a rectangle in the owner's coordinates, or several nodes lit together, pointed
        /// at by the first. A tap anywhere goes on.
        std::variant<Rect, const Node*, std::vector<const Node*>> target;
        Caption caption;
        /// In place of a target: the step waits until this button's handler calls `next`.
        MenuItem* button = nullptr;
        /// Called just before the step shows.
        std::function<void()> prepare{};
    };

    /// To be added to `owner`, whose spotlight it uses. By default the hint that a tap goes on clears the bottom bar.
    explicit Lesson(CommonLayer& owner, double hintHeight = 150);

    /// Shows the steps in turn. After the last the lesson ends, and `then` follows.
    void play(std::vector<Step> steps, std::function<void()> then = {});
    /// Does nothing while no lesson runs.
    void next();
    /// Points at a button, which alone takes a tap. That tap lifts the spotlight, but doesn't end the lesson.
    void demand(MenuItem& button, const Caption& caption);
    /// Shows nothing and lets nothing be done.
    void hold();
    void end();
    bool isRunning() const { return isTouchEnabled(); }

    bool ccTouchBegan(Point point) override;
    void ccTouchMoved(Point point) override;
    void ccTouchEnded(Point point) override;
    void ccTouchCancelled() override { press(false); }

    /// Called when `play` begins, and after its last step.
    std::function<void()> onChange = [] {};

private:
    void show(const Step& step);
    bool isOnButton(Point point) const { return button_ && button_->worldBox().contains(point); }
    void press(bool pressed);

    CommonLayer& owner_;
    double hintHeight_;
    std::vector<Step> steps_;
    std::size_t present_ = 0;
    std::function<void()> then_;
    bool awaitsTap_ = false;
    Ref<MenuItem> button_;
    bool pressed_ = false;
};

inline Lesson::Step tellOf(const Node& target, Caption caption) {
    return {&target, caption};
}

inline Lesson::Step askFor(MenuItem& button, Caption caption) {
    return {{}, caption, &button};
}

}  // namespace game
