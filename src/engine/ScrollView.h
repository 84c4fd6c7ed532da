#pragma once

#include "engine/Clock.h"
#include "engine/Layer.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

constexpr double along(Axis axis, Point point) {
    return axis == Axis::Horizontal ? point.x : point.y;
}

/// A window on a larger container, which the finger drags along one axis; it glides on and springs back from its
/// ends. It listens at priority 0 and doesn't swallow.
class ScrollView : public Layer {
public:
    /// `view` is its box in its parent. It starts with the lower left corner of its content in view.
    ScrollView(Axis axis, const Rect& view, Size content);

    /// The nearest one that the node lies in, or null.
    static const ScrollView* around(const Node& node);

    /// The parent of all that scrolls. Set its content size when the content grows or shrinks.
    Node& container() const { return *container_; }

    /// The container's position: (0, 0), or below that by as much as the content is larger than the view.
    Point contentOffset() const { return container_->position(); }
    /// Stops any glide, and keeps the content within its ends.
    void setContentOffset(Point offset);
    /// Shows the top of the content, or what lies `depth` below it.
    void scrollToTop(double depth = 0) { setContentOffset({0, lowestOffset() + depth}); }

    bool ccTouchBegan(Point point) override;
    void ccTouchMoved(Point point) override;
    void ccTouchEnded(Point point) override;
    void ccTouchCancelled() override;

private:
    struct Drag {
        double start;
        double last;
        WallTime lastTime;
        double speed = 0;
        bool moving = false;
    };

    double offset() const { return along(axis_, contentOffset()); }
    double lowestOffset() const;
    double withinEnds(double offset) const;
    Point onAxis(double offset) const;
    void glide(double speed);

    Axis axis_;
    Ref<Node> container_;
    Drag drag_{};
};

}  // namespace engine
