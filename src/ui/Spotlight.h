#pragma once

#include <span>

#include "engine/RenderTexture.h"
#include "ui/Widgets.h"

namespace game {

/// Where a caption's bubble stands across the screen.
enum class Placement { LeftEdge, AtHole, RightEdge, Centre };

/// What a tutorial step says, and where.
struct Caption {
    enum Side { Below, Above };

    int number = 0;            ///< of its text in the captions' dictionary
    std::string_view picture;  ///< shown in place of a text
    /// Of the hole. A bubble for which that side has no room goes to the other.
    Side side = Below;
    Placement placement = Placement::Centre;
    double scale = 1;
    bool arrow = true;
    double gap = 1;  ///< between the hole and the bubble, in lengths of the arrow
    /// The panel that the caption speaks of, whose words it must leave in view; by default the target's parent, or
    /// else the whole owner. Other words it covers only where nothing else has room.
    const Node* about = nullptr;

    static Caption above(int number) { return {number, {}, Above}; }
};

/// How the hint that a tap goes on blinks: after a pause it fades in, and then back down to its faintest.
struct HintPulse {
    Seconds rise = 0.4s;
    int faintest = 50;
};

/// The tutorial's pointing: darkness with a hole in it, a caption in a bubble, an arrow, and the hint that a tap goes
/// on. It only shows; the script decides what takes touches. Rectangles are in the coordinates of its owner.
class Spotlight : public Node {
public:
    static constexpr int Z = 9999999;

    Spotlight();

    /// One whole step, in place of the last. The bubble takes the side, and if need be the size, at which it covers
    /// neither the hole nor any words of the owner, and the arrow is left out rather than laid over words.
    void showTarget(const Rect& hole, const Caption& caption, double cornerRadius = 0);
    /// The same with more holes, which the caption leaves in view too.
    void showTarget(const Rect& hole, const Caption& caption, std::span<const Rect> moreHoles);
    /// Over a node, whose hole takes the shape of what it shows: a rectangle's is cut square.
    void showTarget(const Node& target, const Caption& caption);
    /// The same with a hole of another size, in the node's shape, and more holes.
    void showTarget(const Node& target, const Rect& hole, const Caption& caption, std::span<const Rect> moreHoles);
    /// Over several nodes, each in its own shape; the caption points at the first, and the others are lit where their
    /// pictures lie.
    void showTarget(std::span<const Node* const> targets, const Caption& caption);
    /// The same for a plain caption, below or (`showTargetx`) above the hole.
    void showTarget(const auto& target, int caption) { showTarget(target, Caption{caption}); }
    void showTargetx(const auto& target, int caption) {
        showTarget(target, {.number = caption, .side = Caption::Above});
    }

    /// Cuts a hole: into fresh darkness, or as one more.
    void drawTarget(const Rect& hole, bool clear = true, double cornerRadius = 0);
    void drawTarget(const Rect& hole, bool clear, const Corners& corners);
    /// One over a node, in its shape. Into fresh darkness, the step points at the node.
    void drawTarget(const Node& target, bool clear = true);
    /// Only the bubble, with the middle of its top edge at `top`, in place of any other.
    Ref<Sprite> showBubble(const Caption& caption, Point top);
    /// Only the arrow, bobbing, with its tail at `tail`; it points away from a bubble on that side of the hole.
    void showArrow(Point tail, Caption::Side side);
    /// One more arrow, level with the one that was just shown; none if that was left out.
    void addArrow(double x);
    /// Shows the blinking hint that a tap goes on, at the right and this high, or else beside the bubble where it
    /// covers no hole, word or spared node.
    void clickContiniu(double height, HintPulse pulse = {});
    /// Captions and hints leave this in view, as they do every word.
    void spare(const Node& node);

    /// Lifts the darkness.
    void clearTarget();
    /// Takes the bubble, the arrow and the hint away.
    void removeChildTarget();
    /// Both.
    void clear();

    /// The box of a node anywhere below the owner.
    Rect holeOver(const Node& target) const;
    const std::vector<Rect>& holes() const { return targetTexture->holes(); }
    /// Whether the darkness lies on this point of the owner.
    bool darkens(Point point) const;
    /// What the step points at, if it is a node and still there.
    Ref<const Node> target() const { return target_.lock(); }
    /// The panel whose words the step leaves in view, if it is still there.
    Ref<const Node> panel() const { return panel_.lock(); }
    /// The boxes of the words below `panel`, and of what is spared, that show on the screen.
    std::vector<Rect> keptInView(const Node& panel) const;
    /// Null while no caption shows.
    const Ref<Sprite>& bubble() const { return bubble_; }
    /// The number of the caption that shows; 0 for none, or a picture.
    int caption() const { return caption_; }

private:
    struct Layout;
    std::vector<Layout> layouts(const Rect& hole, const Caption& caption, Size bubble) const;
    Layout bestLayout(const Rect& hole, const Caption& caption, Size bubble) const;
    void showTarget(const Rect& hole, const Caption& caption, const Corners& corners, std::span<const Rect> moreHoles,
                    std::span<const Corners> moreCorners = {});
    Rect ownBox(const Rect& onScreen) const;
    void removeBubble();
    void placeArrow(Point tail, double rotation);
    void removeArrows();

    Ref<RenderTexture> targetTexture;
    std::vector<Ref<Sprite>> targetArrows;
    Ref<Sprite> hint_;
    Ref<Sprite> bubble_;
    int caption_ = 0;
    std::weak_ptr<const Node> target_;
    std::weak_ptr<const Node> panel_;
    std::vector<std::weak_ptr<const Node>> spared_;
};

}  // namespace game
