#pragma once

#include <span>

#include "engine/RenderTexture.h"
#include "ui/Widgets.h"

namespace game {

/// Where a caption's bubble stands across the screen.
enum class Placement { LeftEdge, AtHole, RightEdge, Centre };

/// What a tutorial step says, and where.
struct Caption {
    /// Beside the hole, left or right, the arrow points across.
    enum Side { Below, Above, Left, Right };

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
    /// What the caption speaks of beyond its target, which neither it, its arrow nor the hint may cover: nodes, and
    /// areas in the coordinates of the owner.
    std::vector<const Node*> named{};
    std::vector<Rect> namedAreas{};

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

    // What the pointing keeps to.
    /// How far the arrow bobs, back and forth.
    static constexpr double ArrowBob = 20;
    /// How far the arrow's tip may reach into its hole at the top of its bob.
    static constexpr double ArrowOverlap = 4;
    /// How far in from the bubble's rim the arrow's tail may stand on it.
    static constexpr double TailInBubble = 16;
    /// How far a bubble keeps from the screen's edges.
    static constexpr double EdgeGap = 5;
    /// How far in from a picture's edge its frame is drawn, at art scale.
    static constexpr double FrameWidth = 24;
    /// A button this many arrow's lengths wide and high is a card or a panel: an arrow may cross it.
    static constexpr double CardSize = 2;

    Spotlight();

    /// One whole step, in place of the last. The bubble takes the side, the place across and if need be the size at
    /// which it covers neither the hole, what the caption speaks of, the bars nor any words, and its arrow reaches from
    /// its rim to the hole's edge over nothing else; the arrow shows whenever the caption asks for one.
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
    /// Captions and hints never lie on this, for as long as it shows: the bars of a screen.
    void keepClearOf(const Node& node);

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
    /// The same for the whole screen.
    std::vector<Rect> wordsInView() const;
    /// The boxes of the buttons of the whole screen that show.
    std::vector<Rect> buttonsInView() const;
    /// The boxes of what captions and hints never lie on, in the owner's coordinates.
    std::vector<Rect> keptClear() const;
    /// Null while no caption shows.
    const Ref<Sprite>& bubble() const { return bubble_; }
    /// The number of the caption that shows; 0 for none, or a picture.
    int caption() const { return caption_; }
    /// Whether the caption that shows points with an arrow, and where across the screen it would stand.
    bool pointsWithArrow() const { return arrowWanted_; }
    Placement placement() const { return placement_; }
    /// The boxes of what the caption that shows speaks of beyond its target, in the owner's coordinates.
    std::vector<Rect> named() const;

private:
    struct Layout;
    std::vector<Layout> layouts(const Rect& hole, const Caption& caption, Size bubble) const;
    Layout bestLayout(const Rect& hole, const Caption& caption, Size bubble) const;
    std::vector<Rect> inTheArrowsWay(const Rect& hole, const std::vector<Rect>& words) const;
    std::vector<Rect> shownBoxes(const std::vector<std::weak_ptr<const Node>>& nodes) const;
    std::vector<Rect> framesInView() const;
    template <class Collect>
    std::vector<Rect> seenOnScreen(Collect collect) const;
    std::vector<Point> hintPlaces(double height, const std::vector<Rect>& frames) const;
    void showTarget(const Rect& hole, const Caption& caption, const Corners& corners, std::span<const Rect> moreHoles,
                    std::span<const Corners> moreCorners = {});
    Rect ownBox(const Rect& onScreen) const;
    void removeBubble();
    void placeArrow(Point tail, Caption::Side side);
    void addBeside(const Rect& hole, double size, Size shown, double gap, std::vector<Layout>& found) const;
    void removeArrows();

    Ref<RenderTexture> targetTexture;
    std::vector<Ref<Sprite>> targetArrows;
    /// All the room that each arrow's bob sweeps.
    std::vector<Rect> arrowRooms_;
    std::vector<Point> arrowTails_;
    Caption::Side arrowSide_ = Caption::Below;
    Ref<Sprite> hint_;
    Ref<Sprite> bubble_;
    int caption_ = 0;
    bool arrowWanted_ = false;
    Placement placement_ = Placement::Centre;
    std::vector<std::weak_ptr<const Node>> named_;
    std::vector<Rect> namedAreas_;
    std::weak_ptr<const Node> target_;
    std::weak_ptr<const Node> panel_;
    std::vector<std::weak_ptr<const Node>> spared_;
    std::vector<std::weak_ptr<const Node>> clearOf_;
};

}  // namespace game
