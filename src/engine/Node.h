#pragma once

#include "engine/Canvas.h"
#include "engine/Draft.h"
#include "engine/Scheduler.h"

namespace engine {

constexpr int Opaque = 255;
constexpr int NoTag = -1;

/// An element of the scene graph; a plain one groups others. A node owns its children, which are placed from the
/// lower left corner of its content and drawn by rising z, ties in the order of adding, those below 0 behind it.
///
/// Any callback may change the graph freely: a removed node lives on in the release pool until the frame is over.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() { ++alive_; }
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// How many nodes exist, on stage or not. One that outlives its screen, held by a callback or a cycle, adds to it.
    static int alive() { return alive_; }

    // The tree.
    template <class T>
    Ref<T> add(Ref<T> child) {
        adopt(child);
        return child;
    }
    template <class T>
    Ref<T> add(const Draft<T>& child) {
        return add(Ref<T>(child));
    }
    /// Also ends the actions and timers of the node and all below it. Harmless when it has no parent.
    void removeFromParent();
    void removeAllChildren();
    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// The first child with this tag, or null.
    Ref<Node> child(int tag) const;
    /// Whether this is `ancestor` or lies below it.
    bool isWithin(const Node& ancestor) const;
    bool isOnStage() const { return onStage_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    void setZ(int z);

    // Its place, in its parent's coordinates.
    Point position() const { return position_; }
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    void setPosition(Point position) { position_ = position; }
    /// The point of the content that stands at the position, and around which it scales and turns.
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }
    /// The content, in the coordinates in which the children are placed.
    Rect inside() const { return {{}, contentSize_}; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double across, double up);
    void shrinkToFit(Size room);
    /// Degrees clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }

    // The room that it takes with its scale, leaving rotation aside.
    double width() const { return contentSize_.width * scaleX_; }
    double height() const { return contentSize_.height * scaleY_; }
    Rect box() const { return {x() - anchor_.x * width(), y() - anchor_.y * height(), width(), height()}; }
    /// The point at these fractions of its box: (0.5, 1) is the middle of its top edge.
    Point point(double across, double up) const { return box().point(across, up); }
    Rect worldBox() const { return worldTransform().apply(inside()); }
    /// From its own coordinates, in which its children are placed, to the screen's.
    Transform worldTransform() const;

    // Its look.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether it and all above it are visible.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    bool clipsChildren() const { return clipsChildren_; }
    bool fadesChildren() const { return fadesChildren_; }
    /// 0 to 255. Children fade with it, except those of a colour layer.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, Opaque); }
    void setTint(Colour tint) { tint_ = tint; }

    // Actions and timers wait until the node is on stage, and end when it leaves.
    Handle run(Action action) { return start(std::move(action), false); }
    /// Leaves the timers running.
    void stopAllActions();
    bool hasActions() const;
    Handle after(Seconds wait, std::function<void()> callback);
    Handle every(Seconds interval, std::function<void()> callback);
    /// Holds the node's own actions and timers, not its children's.
    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }

    /// While a modal node is shown, only it and what lies below it take touches; of several, the front one.
    void setModal(bool modal) { modal_ = modal; }
    bool isModal() const { return modal_; }
    /// A deaf node, and all below it, take no touch.
    void setDeaf(bool deaf) { deaf_ = deaf; }
    bool isDeaf() const { return deaf_ || (parent_ && parent_->isDeaf()); }

    /// Adds the quads of this node and all below it.
    void render(const Canvas& outer) const;

protected:
    // Notices from the stage; an override need not call its base's unless that says so.
    virtual void onEnter() {}
    /// After `onEnter`, once the scene has finished appearing.
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit() {}

    virtual void draw(const Canvas&) const {}
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }
    void setFadesChildren(bool fades) { fadesChildren_ = fades; }
    Colour tint() const { return tint_; }

private:
    friend class Director;

    /// For layers, so that their subclasses needn't pass `onEnter` and `onExit` on.
    virtual void stageChanged() {}

    void adopt(const Ref<Node>& child);
    void insertByZ(Ref<Node> child);
    Handle start(Action action, bool isTimer);
    void enter();
    void finishEntering();
    void leave();
    Transform transformWithin(const Transform& outer) const;

    static inline int alive_ = 0;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<std::shared_ptr<Activity>> activities_;
    Point position_;
    Point anchor_;
    Size contentSize_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    Colour tint_;
    int opacity_ = Opaque;
    int tag_ = NoTag;
    int z_ = 0;
    bool visible_ = true;
    bool onStage_ = false;
    bool appeared_ = false;
    bool paused_ = false;
    bool modal_ = false;
    bool deaf_ = false;
    bool clipsChildren_ = false;
    bool fadesChildren_ = true;
};

}  // namespace engine
