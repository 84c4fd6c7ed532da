#pragma once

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

    /// One whole step, in place of the last.
    void showTarget(const Rect& hole, const Caption& caption);
    void showTarget(const Node& target, const Caption& caption) { showTarget(holeOver(target), caption); }
    /// The same for a plain caption, below or (`showTargetx`) above the hole.
    void showTarget(const auto& target, int caption) { showTarget(target, Caption{caption}); }
    void showTargetx(const auto& target, int caption) {
        showTarget(target, {.number = caption, .side = Caption::Above});
    }

    /// Cuts a hole: into fresh darkness, or as one more.
    void drawTarget(const Rect& hole, bool clear = true);
    /// Only the bubble, with the middle of its top edge at `top`, in place of any other.
    Ref<Sprite> showBubble(const Caption& caption, Point top);
    /// Only the arrow, bobbing, with its tail at `tail`; it points away from a bubble on that side of the hole.
    void showArrow(Point tail, Caption::Side side);
    /// One more arrow, level with the one that was just shown.
    void addArrow(double x);
    /// Shows the blinking hint that a tap goes on, at the right and this high, or clear of a bubble that is there.
    void clickContiniu(double height, HintPulse pulse = {});

    /// Lifts the darkness.
    void clearTarget();
    /// Takes the bubble, the arrow and the hint away.
    void removeChildTarget();
    /// Both.
    void clear();

    /// The box of a node anywhere below the owner.
    Rect holeOver(const Node& target) const;
    const std::vector<Rect>& holes() const { return targetTexture->holes(); }
    /// Null while no caption shows.
    const Ref<Sprite>& bubble() const { return bubble_; }
    /// The number of the caption that shows; 0 for none, or a picture.
    int caption() const { return caption_; }

private:
    void removeBubble();
    void placeArrow(Point tail, double rotation);
    void removeArrows();

    Ref<RenderTexture> targetTexture;
    std::vector<Ref<Sprite>> targetArrows;
    Ref<Sprite> hint_;
    Ref<Sprite> bubble_;
    int caption_ = 0;
};

}  // namespace game
