#include "ui/Lesson.h"

#include <utility>

namespace game {
namespace {

constexpr int BeforeAllOthers = -1000;

}  // namespace

Lesson::Lesson(CommonLayer& owner, double hintHeight) : owner_(owner), hintHeight_(hintHeight) {
    listenForTouches(BeforeAllOthers, Swallow::Yes);
    setTouchEnabled(false);
}

void Lesson::explain(const Rect& hole, const Caption& caption, std::function<void()> next) {
    hold();
    owner_.spotlight().showTarget(hole, caption);
    owner_.spotlight().clickContiniu({screen.right - 50, screen.bottom + hintHeight_});
    next_ = std::move(next);
}

void Lesson::explain(const Node& target, const Caption& caption, std::function<void()> next) {
    explain(owner_.spotlight().holeOver(target), caption, std::move(next));
}

void Lesson::demand(MenuItem& button, const Caption& caption) {
    hold();
    owner_.spotlight().showTarget(button, caption);
    button_ = std::static_pointer_cast<MenuItem>(button.shared_from_this());
}

void Lesson::hold() {
    press(false);
    button_ = nullptr;
    next_ = nullptr;
    owner_.spotlight().clear();
    setTouchEnabled(true);
}

void Lesson::end() {
    if (isRunning()) hold();
    setTouchEnabled(false);
}

bool Lesson::ccTouchBegan(Point point) {
    press(isOnButton(point));
    if (const auto next = std::exchange(next_, nullptr)) next();
    return true;
}

void Lesson::ccTouchMoved(Point point) {
    if (!isOnButton(point)) press(false);
}

void Lesson::ccTouchEnded(Point point) {
    ccTouchMoved(point);
    if (!pressed_) return;
    const Ref<MenuItem> tapped = button_;
    hold();
    tapped->activate();
}

void Lesson::press(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) button_->setPressed(pressed);
}

}  // namespace game
