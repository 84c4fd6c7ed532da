#include "ui/Spotlight.h"

#include <array>
#include <tuple>

#include "engine/Label.h"
#include "ui/HoleShape.h"

namespace game {
namespace {

constexpr auto Bubble = "data_img_17_001.png";
constexpr auto Arrow = "arrow.png";
constexpr auto TapHint = "img_data_2009_14.png";
constexpr Colour Darkness = black(128);
constexpr int AboveBubble = 1;
constexpr double TextScale = 1.2;
constexpr Size TextMargins(60, 36);
constexpr double EdgeGap = 5;
constexpr double ArrowBob = 20;
/// How far the arrow's tip may reach into its hole at the top of its bob, and its tail into the bubble.
constexpr double ArrowOverlap = 4;
constexpr double TailInBubble = 16;
constexpr double HintMargin = 50;
/// The sizes that a bubble may shrink to, in turn, to find room.
constexpr std::array BubbleSizes{1.0, 0.85, 0.7};
/// How far a bubble moves at a time, in its heights, when there is no room next to the hole.
constexpr double FurtherStep = 0.25;

double bubbleMiddle(Placement placement, const Rect& hole, double width) {
    const double leftmost = screen.left + EdgeGap + width / 2;
    const double rightmost = screen.right - EdgeGap - width / 2;
    switch (placement) {
        case Placement::LeftEdge: return leftmost;
        case Placement::AtHole: return std::min(std::max(hole.centre().x, leftmost), rightmost);
        case Placement::RightEdge: return rightmost;
        case Placement::Centre: break;
    }
    return screen.centre.x;
}

Caption::Side sideWithRoom(Caption::Side wanted, const Rect& hole, double needed) {
    const double below = hole.y - screen.bottom;
    const double above = screen.top - hole.top();
    if ((wanted == Caption::Below ? below : above) >= needed) return wanted;
    return below > above ? Caption::Below : Caption::Above;
}

int countOverlaps(const Rect& box, const std::vector<Rect>& others) {
    return static_cast<int>(std::ranges::count_if(others, [&](const Rect& other) { return box.overlaps(other); }));
}

/// Whether a node's opacity hides it for good: a node that is fading in soon shows.
bool isFaded(const Node& node) {
    return node.opacity() == 0 && !node.hasActions();
}

/// The words that show below `node`, or are fading in, each as the part of its box on the screen that no clipping
/// hides. A node's opacity hides its children only where it fades them.
void collectWords(const Node& node, const Node& except, const Rect& clip, std::vector<Rect>& words) {
    if (&node == &except || !node.isVisible()) return;
    const auto* word = dynamic_cast<const Label*>(&node);
    if (word && !word->text().empty() && !isFaded(*word)) {
        if (const Rect seen = word->worldBox().intersection(clip); !seen.empty()) words.push_back(seen);
    }
    if (node.fadesChildren() && isFaded(node)) return;
    const Rect inner = node.clipsChildren() ? clip.intersection(node.worldBox()) : clip;
    for (const auto& child : node.children()) collectWords(*child, except, inner, words);
}

Draft<Label> captionText(int number, Size bubble) {
    const Size room(bubble.width - TextMargins.width, bubble.height - TextMargins.height);
    const std::string wording = text(texts::Captions, "key" + std::to_string(number));
    return label(wording, font::Caption).scale(TextScale).wrap(room.width).fit(room);
}

}  // namespace

Spotlight::Spotlight()
    : targetTexture(add(make<RenderTexture>(screen.size))),
      hint_(add(sprite(TapHint).anchor(anchor::BottomRight).z(AboveBubble).hidden())) {
    setZ(Z);
}

/// One way to lay a bubble and its arrow out, and how much of what must stay in view it would cover.
struct Spotlight::Layout {
    /// What the bubble and the arrow would cover, the worst first.
    using Cost = std::tuple<bool, int, int, bool>;

    Caption::Side side;
    double size;
    Rect bubble;
    Point arrowTail;
    bool arrowIsClear;
    Cost covered;
};

void Spotlight::showTarget(const Node& target, const Caption& caption) {
    showTarget(target, holeOver(target), caption, {});
}

void Spotlight::showTarget(const Node& target, const Rect& hole, const Caption& caption,
                           std::span<const Rect> moreHoles) {
    Caption aboutItsPanel = caption;
    if (!aboutItsPanel.about) aboutItsPanel.about = target.parent();
    showTarget(hole, aboutItsPanel, cornersOf(target, hole), moreHoles);
    target_ = target.weak_from_this();
}

void Spotlight::showTarget(std::span<const Node* const> targets, const Caption& caption) {
    const Node& target = *targets.front();
    std::vector<Rect> moreHoles;
    std::vector<Corners> moreCorners;
    for (const Node* more : targets.subspan(1)) {
        const auto [shown, corners] = shownShape(*more);
        moreHoles.push_back(ownBox(shown));
        moreCorners.push_back(corners);
    }
    Caption aboutItsPanel = caption;
    if (!aboutItsPanel.about) aboutItsPanel.about = target.parent();
    const Rect hole = holeOver(target);
    showTarget(hole, aboutItsPanel, cornersOf(target, hole, targets.subspan(1)), moreHoles, moreCorners);
    target_ = target.weak_from_this();
}

void Spotlight::showTarget(const Rect& hole, const Caption& caption, double cornerRadius) {
    showTarget(hole, caption, Corners::all(cornerRadius), {});
}

void Spotlight::showTarget(const Rect& hole, const Caption& caption, std::span<const Rect> moreHoles) {
    showTarget(hole, caption, Corners{}, moreHoles);
}

void Spotlight::showTarget(const Rect& hole, const Caption& caption, const Corners& corners,
                           std::span<const Rect> moreHoles, std::span<const Corners> moreCorners) {
    removeChildTarget();
    target_.reset();
    const Node* panel = caption.about ? caption.about : parent();
    panel_ = panel ? panel->weak_from_this() : std::weak_ptr<const Node>();
    drawTarget(hole, true, corners);
    for (std::size_t more = 0; more < moreHoles.size(); ++more) {
        drawTarget(moreHoles[more], false, more < moreCorners.size() ? moreCorners[more] : Corners{});
    }
    const auto bubble = showBubble(caption, {});
    const Layout layout = bestLayout(hole, caption, bubble->box().size());
    bubble->setScale(bubble->scaleX() * layout.size);
    bubble->setPosition(layout.bubble.point(0.5, 1));
    if (caption.arrow && layout.arrowIsClear) showArrow(layout.arrowTail, layout.side);
}

/// The heights at which a bubble's top may stand on one side of the hole: next to it, or else further off, a step at a
/// time, for as long as the bubble stays on the screen.
std::vector<double> bubbleTops(double nearest, Caption::Side side, double height, bool further) {
    const auto onScreen = [&](double top) { return top - height >= screen.bottom && top <= screen.top; };
    const auto clamped = [&](double top) { return std::min(std::max(top, screen.bottom + height), screen.top); };
    if (!further) return {clamped(nearest)};
    const double step = (side == Caption::Below ? -height : height) * FurtherStep;
    std::vector<double> tops;
    for (double top = nearest + step; onScreen(top); top += step) tops.push_back(top);
    return tops;
}

/// Where the arrow's tail stands for a bubble at `box`: on the bubble next to the hole, or a little inside its edge
/// where the bubble comes too near; near the hole where the bubble is further off.
double arrowTail(Caption::Side side, const Rect& box, double arrowAt) {
    return side == Caption::Below ? std::max(box.top() - TailInBubble, arrowAt)
                                  : std::min(box.y + TailInBubble, arrowAt);
}

/// The places to try, the most wanted first: next to the hole on either side, at the caption's place across the
/// screen and then at either edge, at each size in turn; then the same further from the hole.
std::vector<Spotlight::Layout> Spotlight::layouts(const Rect& hole, const Caption& caption, Size bubble) const {
    // The arrow's tip reaches the hole's edge only at the top of its bob.
    const double gap = caption.gap * sizeOf(Arrow).width + (caption.arrow ? ArrowBob : 0);
    std::vector<Layout> found;
    const auto addAcross = [&](Caption::Side side, double size, Size shown, double top, double arrowAt) {
        for (const Placement across : {caption.placement, Placement::LeftEdge, Placement::RightEdge}) {
            const Rect box({bubbleMiddle(across, hole, shown.width) - shown.width / 2, top - shown.height}, shown);
            found.push_back({side, size, box, {hole.centre().x, arrowTail(side, box, arrowAt)}, true, {}});
        }
    };
    for (const bool further : {false, true}) {
        for (const double size : BubbleSizes) {
            const Size shown(bubble.width * size, bubble.height * size);
            const auto first = sideWithRoom(caption.side, hole, gap + shown.height);
            for (const auto side : {first, first == Caption::Below ? Caption::Above : Caption::Below}) {
                const double nearest = side == Caption::Below ? hole.y - gap : hole.top() + gap + shown.height;
                const double arrowAt = side == Caption::Below ? hole.y - gap : hole.top() + gap;
                for (const double top : bubbleTops(nearest, side, shown.height, further)) {
                    addAcross(side, size, shown, top, arrowAt);
                }
            }
        }
    }
    return found;
}

/// The first layout that covers nothing; else the one that covers least.
Spotlight::Layout Spotlight::bestLayout(const Rect& hole, const Caption& caption, Size bubble) const {
    const std::vector<Rect> words = parent() ? keptInView(*parent()) : std::vector<Rect>();
    const std::vector<Rect> spokenOf = panel() ? keptInView(*panel()) : words;
    const double thickness = sizeOf(Arrow).height;
    // From the arrow's tail to its tip at the top of its bob, which may reach into the hole, over the target's words.
    const double reach = sizeOf(Arrow).width + ArrowBob;
    std::optional<Layout> best;
    for (Layout layout : layouts(hole, caption, bubble)) {
        const bool below = layout.side == Caption::Below;
        const double tail = layout.arrowTail.y;
        const Rect shaft(hole.centre().x - thickness / 2, below ? tail : hole.top(), thickness,
                         below ? hole.y - tail : tail - hole.top());
        const Rect drawn(shaft.x, below ? tail : tail - reach, thickness, reach);
        // The words of a button are often in its picture, so the tip may go no further than the hole's edge.
        const bool staysOut = shaft.height >= reach - ArrowOverlap;
        layout.arrowIsClear =
            !caption.arrow || (staysOut && countOverlaps(drawn, words) == 0 && countOverlaps(shaft, holes()) == 0);
        // Covering the hole costs most, then a word of the panel spoken of, then any other word, and least of all
        // going without the arrow.
        const Rect& box = layout.bubble;
        layout.covered = {countOverlaps(box, holes()) > 0, countOverlaps(box, spokenOf), countOverlaps(box, words),
                          !layout.arrowIsClear};
        if (layout.covered == Layout::Cost{}) return layout;
        if (!best || layout.covered < best->covered) best = layout;
    }
    return *best;
}

void Spotlight::spare(const Node& node) {
    const auto isIt = [&node](const std::weak_ptr<const Node>& spared) { return spared.lock().get() == &node; };
    if (std::ranges::none_of(spared_, isIt)) spared_.push_back(node.weak_from_this());
}

std::vector<Rect> Spotlight::keptInView(const Node& panel) const {
    const Rect whole({screen.left, screen.bottom}, screen.size);
    std::vector<Rect> seen;
    collectWords(panel, *this, whole, seen);
    for (const auto& spared : spared_) {
        if (const auto node = spared.lock(); node && node->isShown()) seen.push_back(node->worldBox());
    }
    std::vector<Rect> boxes;
    for (const Rect& box : seen) {
        if (box.overlaps(whole)) boxes.push_back(ownBox(box));
    }
    return boxes;
}

void Spotlight::drawTarget(const Rect& hole, bool clear, double cornerRadius) {
    drawTarget(hole, clear, Corners::all(cornerRadius));
}

void Spotlight::drawTarget(const Rect& hole, bool clear, const Corners& corners) {
    if (clear) {
        targetTexture->clear(Darkness);
        target_.reset();
    }
    targetTexture->erase(hole, corners);
}

void Spotlight::drawTarget(const Node& target, bool clear) {
    const Rect hole = holeOver(target);
    drawTarget(hole, clear, cornersOf(target, hole));
    if (clear) target_ = target.weak_from_this();
}

bool Spotlight::darkens(Point point) const {
    return targetTexture->covers(point);
}

Ref<Sprite> Spotlight::showBubble(const Caption& caption, Point top) {
    removeBubble();
    caption_ = caption.number;
    bubble_ = add(picture(Bubble).scale(caption.scale).anchor(anchor::Top).at(top));
    const Rect inside = bubble_->inside();
    if (caption.picture.empty()) {
        fillGaps(*bubble_->add(captionText(caption.number, inside.size()).at(inside.centre())));
    } else {
        bubble_->add(sprite(caption.picture).at(inside.centre()));
    }
    return bubble_;
}

void Spotlight::showArrow(Point tail, Caption::Side side) {
    removeArrows();
    placeArrow(tail, side == Caption::Below ? 90 : -90);
}

void Spotlight::addArrow(double x) {
    if (targetArrows.empty()) return;
    placeArrow({x, targetArrows.front()->y()}, targetArrows.front()->rotation());
}

/// It bobs towards what it points at. By a hole at the screen's edge, it stands just inside the edge.
void Spotlight::placeArrow(Point tail, double rotation) {
    const double halfWidth = sizeOf(Arrow).height / 2;
    const Rect onScreen = ownBox({{screen.left + halfWidth, 0}, Size(screen.right - screen.left - 2 * halfWidth, 0)});
    tail.x = std::clamp(tail.x, onScreen.x, onScreen.right());
    const auto arrow = sprite(Arrow).at(tail).anchor(anchor::Right).rotation(rotation);
    targetArrows.push_back(add(arrow.z(AboveBubble)));
    const Point bob(0, rotation > 0 ? ArrowBob : -ArrowBob);
    arrow->run(repeatForever(sequence(moveBy(0.4s, bob), moveBy(0.4s, Point() - bob))));
}

void Spotlight::clickContiniu(double height, HintPulse pulse) {
    const double right = screen.right - HintMargin;
    std::vector<Point> places{{right, screen.bottom + height}};
    std::vector<Rect> lit(holes());
    if (bubble_) {
        const Rect bubble = bubble_->box();
        lit.push_back(bubble);
        places.emplace_back(right, bubble.y - EdgeGap - hint_->height());
        places.emplace_back(right, bubble.top() + EdgeGap);
    }
    // Better on a word than on what the step shows.
    const std::vector<Rect> words = parent() ? keptInView(*parent()) : std::vector<Rect>();
    const auto covered = [&](Point place) {
        hint_->setPosition(place);
        const Rect box = hint_->box();
        const bool onScreen = box.y >= screen.bottom && box.top() <= screen.top;
        return countOverlaps(box, words) + (countOverlaps(box, lit) + !onScreen) * (int(words.size()) + 1);
    };
    hint_->stopAllActions();
    hint_->setVisible(true);
    hint_->setPosition(std::ranges::min(places, {}, covered));
    hint_->setOpacity(0);
    hint_->run(repeatForever(sequence(delay(0.5s), fadeTo(pulse.rise, Opaque), fadeTo(1.4s, pulse.faintest))));
}

void Spotlight::clearTarget() {
    targetTexture->clear(black(0));
}

void Spotlight::removeChildTarget() {
    removeBubble();
    removeArrows();
    hint_->stopAllActions();
    hint_->setVisible(false);
}

void Spotlight::clear() {
    clearTarget();
    removeChildTarget();
}

void Spotlight::removeBubble() {
    if (bubble_) bubble_->removeFromParent();
    bubble_ = nullptr;
    caption_ = 0;
}

void Spotlight::removeArrows() {
    for (const auto& arrow : targetArrows) arrow->removeFromParent();
    targetArrows.clear();
}

Rect Spotlight::holeOver(const Node& target) const {
    return ownBox(target.worldBox());
}

Rect Spotlight::ownBox(const Rect& onScreen) const {
    return {worldTransform().invert(onScreen.origin()), onScreen.size()};
}

}  // namespace game
