#include "engine/ScrollView.h"

#include <cmath>

#include "engine/Services.h"

namespace engine {
namespace {

/// A finger that has moved less than this is still tapping.
constexpr double DragSlop = 10;
/// Beyond an end the content follows the finger only by this share.
constexpr double Stiffness = 0.4;
/// The finger's speed is averaged over about this long, so a finger that has rested gives no glide.
constexpr Seconds SpeedMemory = 60ms;
constexpr double TopSpeed = 6000;
/// A glide loses speed exponentially, with this time constant.
constexpr Seconds GlideTime = 0.3s;
constexpr double GlideLengthInTimeConstants = 5;
constexpr double LongestOvershoot = 70;
constexpr Seconds SpringTime = 0.25s;

}  // namespace

ScrollView::ScrollView(Axis axis, const Rect& view, Size content)
    : axis_(axis), container_(add(make<Node>().size(content))) {
    setPosition(view.origin());
    setContentSize(view.size());
    setClipsChildren(true);
    listenForTouches(0, Swallow::No);
}

const ScrollView* ScrollView::around(const Node& node) {
    if (!node.parent()) return nullptr;
    const auto* view = dynamic_cast<const ScrollView*>(node.parent());
    return view ? view : around(*node.parent());
}

double ScrollView::lowestOffset() const {
    const Size content = container_->contentSize();
    return along(axis_, {contentSize().width - content.width, contentSize().height - content.height});
}

double ScrollView::withinEnds(double offset) const {
    // Content smaller than the view stays at the top, or at the left.
    if (lowestOffset() > 0) return axis_ == Axis::Vertical ? lowestOffset() : 0;
    return std::clamp(offset, lowestOffset(), 0.0);
}

Point ScrollView::onAxis(double offset) const {
    return axis_ == Axis::Horizontal ? Point(offset, 0) : Point(0, offset);
}

void ScrollView::setContentOffset(Point offset) {
    container_->stopAllActions();
    container_->setPosition(onAxis(withinEnds(along(axis_, offset))));
}

bool ScrollView::ccTouchBegan(Point point) {
    if (!worldBox().contains(point)) return false;
    container_->stopAllActions();
    drag_ = {along(axis_, point), along(axis_, point), gameClock().now()};
    return true;
}

void ScrollView::ccTouchMoved(Point point) {
    const double finger = along(axis_, point);
    drag_.moving |= std::abs(finger - drag_.start) >= DragSlop;
    if (!drag_.moving) return;

    const double step = finger - drag_.last;
    const Seconds since = std::max<Seconds>(gameClock().now() - drag_.lastTime, 0s);
    drag_.speed = drag_.speed * std::exp(-since / SpeedMemory) + step / SpeedMemory.count();
    drag_.last = finger;
    drag_.lastTime = gameClock().now();

    const double end = withinEnds(offset());
    const double unbent = end + (offset() - end) / Stiffness + step;
    container_->setPosition(onAxis(std::lerp(withinEnds(unbent), unbent, Stiffness)));
}

void ScrollView::ccTouchEnded(Point point) {
    ccTouchMoved(point);
    glide(std::clamp(drag_.speed, -TopSpeed, TopSpeed));
}

void ScrollView::ccTouchCancelled() {
    glide(0);
}

void ScrollView::glide(double speed) {
    const double from = offset();
    const double reach = from == withinEnds(from) ? speed * GlideTime.count() : 0;
    const double rest = withinEnds(from + reach);
    const double turn = reach == 0 ? from : std::clamp(from + reach, rest - LongestOvershoot, rest + LongestOvershoot);

    std::vector<Action> way;
    if (std::abs(turn - from) >= 1) {
        // Cut short by an end, the glide starts as fast and is over sooner.
        const Seconds duration = GlideTime * GlideLengthInTimeConstants * (turn - from) / reach;
        way.push_back(tween(duration, [=, this](Node& content, double time) {
            const double share =
                std::expm1(-GlideLengthInTimeConstants * time) / std::expm1(-GlideLengthInTimeConstants);
            content.setPosition(onAxis(std::lerp(from, turn, share)));
        }));
    }
    if (turn != rest) way.push_back(easeSineOut(moveTo(SpringTime, onAxis(rest))));
    container_->run(sequence(std::move(way)));
}

}  // namespace engine
