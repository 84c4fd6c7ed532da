#pragma once

#include "ui/CommonLayer.h"

namespace game {

/// Leads the player through tutorial steps on a screen or a dialog. From a step until `end` it takes every touch
/// there, so that only what the step asks for can be done. Dialogs opened over its owner aren't affected.
class Lesson : public Layer {
public:
    /// To be added to `owner`, whose spotlight it uses. By default the hint that a tap goes on clears the bottom bar.
    explicit Lesson(CommonLayer& owner, double hintHeight = 150);

    /// Points at something; a tap anywhere goes on.
    void explain(const Rect& hole, const Caption& caption, std::function<void()> next);
    void explain(const Node& target, const Caption& caption, std::function<void()> next);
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

private:
    bool isOnButton(Point point) const { return button_ && button_->worldBox().contains(point); }
    void press(bool pressed);

    CommonLayer& owner_;
    double hintHeight_;
    std::function<void()> next_;
    Ref<MenuItem> button_;
    bool pressed_ = false;
};

}  // namespace game
