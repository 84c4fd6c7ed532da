/*
 * Runs tutorial steps by taking touches ahead of the owner's other listeners. `play` shows the
 * first step and `next` moves on, called by a tap for a pointing step, or by the button's handler
 * for a demanded one. Being enabled for touches is also what marks the lesson as running.
 */
#include "ui/Lesson.h"

#include <utility>

namespace game {
namespace {

constexpr int BeforeAllOthers = -1000;

void showOn(Spotlight& spotlight, const Rect& target, const Caption& caption) {
    spotlight.showTarget(target, caption);
}

void showOn(Spotlight& spotlight, const Node* target, const Caption& caption) {
    spotlight.showTarget(*target, caption);
}

void showOn(Spotlight& spotlight, const std::vector<const Node*>& targets, const Caption& caption) {
    spotlight.showTarget(std::span(targets), caption);
}

}  // namespace

Lesson::Lesson(CommonLayer& owner, double hintHeight) : owner_(owner), hintHeight_(hintHeight) {
    listenForTouches(BeforeAllOthers, Swallow::Yes);
    setTouchEnabled(false);
}

// `steps` must not be empty, as the first is shown unasked.
void Lesson::play(std::vector<Step> steps, std::function<void()> then) {
    steps_ = std::move(steps);
    then_ = std::move(then);
    present_ = 0;
    show(steps_.front());
    onChange();
}

void Lesson::next() {
    if (!isRunning()) return;
    if (++present_ < steps_.size()) return show(steps_[present_]);
    end();
    onChange();
    // `then_` is emptied before the call, so a callback that plays another lesson keeps the new
    // `then_`.
    if (then_) std::exchange(then_, nullptr)();
}

void Lesson::show(const Step& step) {
    if (step.prepare) step.prepare();
    if (step.button) return demand(*step.button, step.caption);
    hold();
    Spotlight& spotlight = owner_.spotlight();
    std::visit([&](const auto& target) { showOn(spotlight, target, step.caption); }, step.target);
    spotlight.clickContiniu(hintHeight_);
    awaitsTap_ = true;
}

void Lesson::demand(MenuItem& button, const Caption& caption) {
    hold();
    owner_.spotlight().showTarget(button, caption);
    button_ = std::static_pointer_cast<MenuItem>(button.shared_from_this());
}

void Lesson::hold() {
    // Must come before `button_` is dropped, since `press` still has to release it.
    press(false);
    button_ = nullptr;
    awaitsTap_ = false;
    owner_.spotlight().clear();
    setTouchEnabled(true);
}

void Lesson::end() {
    // `hold` clears the spotlight and turns touches on, so it is skipped when no lesson runs, and
    // touches are turned off after it.
    if (isRunning()) hold();
    setTouchEnabled(false);
}

bool Lesson::ccTouchBegan(Point point) {
    press(isOnButton(point));
    if (awaitsTap_) next();
    return true;
}

void Lesson::ccTouchMoved(Point point) {
    // Sliding off the button gives up the tap for good: sliding back doesn't press it again.
    if (!isOnButton(point)) press(false);
}

void Lesson::ccTouchEnded(Point point) {
    ccTouchMoved(point);
    if (!pressed_) return;
    // `hold` drops `button_`, so a reference of its own keeps the button for the call. The handler
    // comes last because it may show the next step, which a later `hold` would wipe out.
    const Ref<MenuItem> tapped = button_;
    hold();
    tapped->activate();
}

void Lesson::press(bool pressed) {
    // Acts on a change only. `pressed_` turns true only over a button, so `button_` is set
    // whenever this reaches it.
    if (std::exchange(pressed_, pressed) != pressed) button_->setPressed(pressed);
}

}  // namespace game
