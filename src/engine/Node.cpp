/*
 * Keeps the tree of nodes, draws it, and ties actions and timers to being on stage. Adding a child
 * to a node on stage sends `enter` down the new branch, and `finishEntering` too if the parent has
 * already appeared; removal sends `leave`. Children stay sorted by z throughout, on which drawing
 * relies.
 */
#include "engine/Node.h"

#include <utility>

#include "engine/Director.h"
#include "engine/Services.h"

namespace engine {

Node::~Node() {
    --alive_;
    // A child may be held elsewhere and outlive this node, so its pointer back must be cleared.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        child->leave();
    }
}

void Node::adopt(const Ref<Node>& child) {
    // Leaving the old parent first keeps a node from being in two lists. It is linked in before
    // `enter`, so its notices can already use the parent.
    child->removeFromParent();
    child->parent_ = this;
    insertByZ(child);
    if (onStage_) child->enter();
    if (appeared_) child->finishEntering();
}

void Node::insertByZ(Ref<Node> child) {
    // The upper bound puts a node after those of equal z: a new 0 among 0, 0, 1 becomes the third.
    // `setZ` thus also moves a node in front of its equals.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(place, std::move(child));
}

void Node::removeFromParent() {
    if (!parent_) return;
    const Ref<Node> self = shared_from_this();
    // The parent's list may hold the last reference, so the node goes to the release pool before
    // it is erased there.
    director().releaseLater(self);
    std::erase(std::exchange(parent_, nullptr)->children_, self);
    leave();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

Ref<Node> Node::child(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : *found;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::setZ(int z) {
    z_ = z;
    if (!parent_) return;
    Ref<Node> self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_->insertByZ(std::move(self));
}

void Node::setScale(double across, double up) {
    scaleX_ = across;
    scaleY_ = up;
}

void Node::shrinkToFit(Size room) {
    // The 1.0 prevents enlarging. A node of 300 by 50 in a room of 200 by 100 has an excess of
    // 1.5, and both scales are divided by it, which keeps the proportions.
    const double excess = std::max({1.0, width() / room.width, height() / room.height});
    setScale(scaleX_ / excess, scaleY_ / excess);
}

Transform Node::transformWithin(const Transform& outer) const {
    Transform own{outer.apply(position_), outer.scaleX * scaleX_, outer.scaleY * scaleY_, outer.rotation + rotation_};
    // The origin is first the position; this shifts it back by the scaled and turned anchor, to
    // where the content's lower left corner lies.
    own.origin = own.apply(Point(-anchor_.x * contentSize_.width, -anchor_.y * contentSize_.height));
    return own;
}

Transform Node::worldTransform() const {
    return transformWithin(parent_ ? parent_->worldTransform() : Transform{});
}

void Node::render(const Canvas& outer) const {
    if (!visible_) return;
    const Canvas canvas{outer.quads, outer.clip, transformWithin(outer.transform), outer.opacity * opacity_ / Opaque};
    if (children_.empty()) return draw(canvas);

    Canvas inner = canvas;
    if (!fadesChildren_) inner.opacity = outer.opacity;
    if (clipsChildren_) inner.clip = outer.clip.intersection(canvas.transform.apply(inside()));
    // As the children are sorted, one pass is enough: those below 0, the node itself, then the
    // rest.
    auto next = children_.begin();
    for (; next != children_.end() && (*next)->z_ < 0; ++next) (*next)->render(inner);
    draw(canvas);
    for (; next != children_.end(); ++next) (*next)->render(inner);
}

Handle Node::start(Action action, bool isTimer) {
    // Stopped activities are cleared out here, so that a node which keeps starting new ones
    // doesn't collect them.
    std::erase_if(activities_, [](const auto& activity) { return activity->stopped; });
    const auto& activity = activities_.emplace_back(std::make_shared<Activity>());
    *activity = {{this}, std::move(action), isTimer};
    // Off stage it only waits in the list; `enter` enlists it.
    if (onStage_) director().scheduler().enlist(activity);
    return Handle(activity);
}

void Node::stopAllActions() {
    for (const auto& activity : activities_) activity->stopped |= !activity->isTimer;
}

bool Node::hasActions() const {
    return std::ranges::any_of(activities_, [](const auto& one) { return !one->stopped && !one->isTimer; });
}

Handle Node::after(Seconds wait, std::function<void()> callback) {
    return start(sequence(delay(wait), call(std::move(callback))), true);
}

Handle Node::every(Seconds interval, std::function<void()> callback) {
    return start(repeatForever(sequence(delay(interval), call(std::move(callback)))), true);
}

// The notices may add and remove nodes, so these three walk over a copy of the children.

void Node::enter() {
    // A child added during `onEnter` has already entered through `adopt` when the loop below
    // reaches it, so a second call must do nothing.
    if (std::exchange(onStage_, true)) return;
    for (const auto& activity : activities_) director().scheduler().enlist(activity);
    stageChanged();
    onEnter();
    for (const auto& child : std::vector(children_)) {
        // An earlier notice may have removed this child or taken the whole node off stage.
        if (onStage_ && child->parent_ == this) child->enter();
    }
}

void Node::finishEntering() {
    if (!onStage_ || std::exchange(appeared_, true)) return;
    onEnterTransitionDidFinish();
    for (const auto& child : std::vector(children_)) child->finishEntering();
}

void Node::leave() {
    appeared_ = false;
    // A node that was never on stage gets no notice, but still loses its activities. Children
    // leave first, so `onExit` runs from the bottom up.
    const bool wasOnStage = std::exchange(onStage_, false);
    for (const auto& child : std::vector(children_)) child->leave();
    if (wasOnStage) {
        stageChanged();
        onExit();
    }
    // Marked before the list is cleared, since others may still share an activity and must see
    // that it has ended.
    for (const auto& activity : activities_) activity->stopped = true;
    activities_.clear();
}

}  // namespace engine
