#include "ui/Spotlight.h"

#include <array>
#include <tuple>

#include "engine/Label.h"
#include "engine/Menu.h"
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
constexpr double HintMargin = 50;
/// The sizes that a bubble may shrink to, in turn, to find room; beside the hole, where it is often narrow, a little
/// more.
constexpr std::array BubbleSizes{1.0, 0.85, 0.7};
constexpr std::array BesideSizes{1.0, 0.85, 0.7, 0.6};
/// How far a bubble moves at a time, in its heights, when there is no room next to the hole.
constexpr double FurtherStep = 0.25;
/// Where else the arrow may stand across the hole, as shares of the way from its middle to its ends.
constexpr std::array ArrowShifts{0.5, 1.0};
// For the layout's free functions.
constexpr double EdgeGap = Spotlight::EdgeGap;
constexpr double ArrowBob = Spotlight::ArrowBob;
constexpr double ArrowOverlap = Spotlight::ArrowOverlap;
constexpr double TailInBubble = Spotlight::TailInBubble;
constexpr double FrameWidth = Spotlight::FrameWidth;
constexpr double CardSize = Spotlight::CardSize;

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

/// The same for the buttons.
void collectButtons(const Node& node, const Node& except, const Rect& clip, std::vector<Rect>& buttons) {
    if (&node == &except || !node.isVisible()) return;
    if (dynamic_cast<const MenuItem*>(&node) && !isFaded(node)) {
        if (const Rect seen = node.worldBox().intersection(clip); !seen.empty()) buttons.push_back(seen);
    }
    if (node.fadesChildren() && isFaded(node)) return;
    const Rect inner = node.clipsChildren() ? clip.intersection(node.worldBox()) : clip;
    for (const auto& child : node.children()) collectButtons(*child, except, inner, buttons);
}

bool liesWithin(const Rect& box, const Rect& outer) {
    return outer.contains(box.origin()) && outer.contains(box.point(1, 1));
}

/// Whether a box is big beside the hint, as a card or a panel is.
bool isBig(const Rect& box, Size hint) {
    return box.width >= 2 * hint.width && box.height >= 2 * hint.height;
}

/// Where the arrow points, from a bubble on that side of the hole.
Point pointing(Caption::Side side) {
    switch (side) {
        case Caption::Below: return {0, 1};
        case Caption::Above: return {0, -1};
        case Caption::Left: return {1, 0};
        case Caption::Right: break;
    }
    return {-1, 0};
}

/// The turn of the arrow's picture, which points left, for it to point from a bubble on that side.
double rotationFrom(Caption::Side side) {
    const Point way = pointing(side);
    return way.y > 0 ? 90 : way.y < 0 ? -90 : way.x > 0 ? 180 : 0;
}

/// The room from the arrow's tail, `length` long in the way that it points.
Rect roomFrom(Point tail, Point way, double length, double thickness) {
    const Point end(tail.x + way.x * length, tail.y + way.y * length);
    if (way.x == 0) return {tail.x - thickness / 2, std::min(tail.y, end.y), thickness, length};
    return {std::min(tail.x, end.x), tail.y - thickness / 2, length, thickness};
}

/// The distance from the arrow's tail to the hole's edge that it points at.
double reachToHole(Point tail, Caption::Side side, const Rect& hole) {
    switch (side) {
        case Caption::Below: return hole.y - tail.y;
        case Caption::Above: return tail.y - hole.top();
        case Caption::Left: return hole.x - tail.x;
        case Caption::Right: break;
    }
    return tail.x - hole.right();
}

/// The part of an arrow's room that the bubble doesn't cover.
Rect outsideBubble(const Rect& arrow, const Rect& bubble, Caption::Side side) {
    if (!arrow.overlaps(bubble)) return arrow;
    switch (side) {
        case Caption::Below: return {arrow.x, bubble.top(), arrow.width, arrow.top() - bubble.top()};
        case Caption::Above: return {arrow.x, arrow.y, arrow.width, bubble.y - arrow.y};
        case Caption::Left: return {bubble.right(), arrow.y, arrow.right() - bubble.right(), arrow.height};
        case Caption::Right: break;
    }
    return {arrow.x, arrow.y, bubble.x - arrow.x, arrow.height};
}

/// Whether a box is a row beside the hint: as wide as two, and as high as one.
bool isRow(const Rect& box, Size hint) {
    return box.width >= 2 * hint.width && box.height >= hint.height;
}

/// The pictures whose edges the hint should not lie on, those that `counts` beside it: the frames of dialogs, panels
/// and cards, or of rows too.
void collectFrames(const Node& node, const Node& except, Size hint, bool (*counts)(const Rect&, Size),
                   std::vector<Rect>& frames) {
    if (&node == &except || !node.isVisible() || (node.fadesChildren() && isFaded(node))) return;
    if (dynamic_cast<const Sprite*>(&node) && !isFaded(node) && counts(node.worldBox(), hint)) {
        frames.push_back(node.worldBox());
    }
    for (const auto& child : node.children()) collectFrames(*child, except, hint, counts, frames);
}

void collectFrames(const Node& node, const Node& except, Size hint, std::vector<Rect>& frames) {
    collectFrames(node, except, hint, isBig, frames);
}

/// Whether a box lies across the edge of a frame, rather than inside or beside it.
bool liesOnEdge(const Rect& box, const Rect& frame) {
    const Rect inside = frame.grown(-FrameWidth * screen.artScale);
    return box.overlaps(frame) && !(inside.contains(box.origin()) && inside.contains(box.point(1, 1)));
}

const Node& rootOf(const Node& node) {
    const Node* root = &node;
    while (root->parent()) root = root->parent();
    return *root;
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
    using Cost = std::tuple<bool, int, bool, int>;

    Caption::Side side;
    double size;
    Rect bubble;
    Point arrowTail;
    /// At first whether the arrow can stand between the bubble and the hole at all.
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
    target_ = target.weak_from_this();
    showTarget(hole, aboutItsPanel, cornersOf(target, hole), moreHoles);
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
    target_ = target.weak_from_this();
    showTarget(hole, aboutItsPanel, cornersOf(target, hole, targets.subspan(1)), moreHoles, moreCorners);
}

void Spotlight::showTarget(const Rect& hole, const Caption& caption, double cornerRadius) {
    target_.reset();
    showTarget(hole, caption, Corners::all(cornerRadius), {});
}

void Spotlight::showTarget(const Rect& hole, const Caption& caption, std::span<const Rect> moreHoles) {
    target_.reset();
    showTarget(hole, caption, Corners{}, moreHoles);
}

void Spotlight::showTarget(const Rect& hole, const Caption& caption, const Corners& corners,
                           std::span<const Rect> moreHoles, std::span<const Corners> moreCorners) {
    removeChildTarget();
    const Node* panel = caption.about ? caption.about : parent();
    panel_ = panel ? panel->weak_from_this() : std::weak_ptr<const Node>();
    drawTarget(hole, true, corners);
    for (std::size_t more = 0; more < moreHoles.size(); ++more) {
        drawTarget(moreHoles[more], false, more < moreCorners.size() ? moreCorners[more] : Corners{});
    }
    const auto bubble = showBubble(caption, {});
    for (const Node* named : caption.named) named_.push_back(named->weak_from_this());
    namedAreas_ = caption.namedAreas;
    arrowWanted_ = caption.arrow;
    placement_ = caption.placement;
    const Layout layout = bestLayout(hole, caption, bubble->box().size());
    bubble->setScale(bubble->scaleX() * layout.size);
    bubble->setPosition(layout.bubble.point(0.5, 1));
    if (caption.arrow) showArrow(layout.arrowTail, layout.side);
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

/// Where across the arrow may stand: over the middle of the hole if the bubble reaches there, or else as near to it
/// as both the hole and the bubble allow; then further from the middle, on either side. None if they lie side by side.
std::vector<double> arrowAcross(const Rect& hole, const Rect& bubble) {
    const double margin = sizeOf(Arrow).height / 2 + TailInBubble;
    const double inHole = std::min(sizeOf(Arrow).height / 2, hole.width / 2);
    const double low = std::max(hole.x + inHole, bubble.x + margin);
    const double high = std::min(hole.right() - inHole, bubble.right() - margin);
    if (low > high) return {};
    const double middle = std::clamp(hole.centre().x, low, high);
    std::vector<double> places{middle};
    for (const double share : ArrowShifts) {
        for (const double place : {middle - share * (middle - low), middle + share * (high - middle)}) {
            if (std::abs(place - middle) >= 1) places.push_back(place);
        }
    }
    return places;
}

/// The middles across the screen that a bubble may have: first the caption's own place, then the others by their
/// distance from it.
std::vector<double> middlesAcross(Placement wanted, const Rect& hole, double width) {
    std::vector<double> middles;
    for (const Placement across :
         {wanted, Placement::AtHole, Placement::Centre, Placement::LeftEdge, Placement::RightEdge}) {
        const double middle = bubbleMiddle(across, hole, width);
        if (std::ranges::none_of(middles, [&](double other) { return std::abs(other - middle) < 1; })) {
            middles.push_back(middle);
        }
    }
    const double first = middles.front();
    std::stable_sort(middles.begin() + 1, middles.end(),
                     [&](double one, double other) { return std::abs(one - first) < std::abs(other - first); });
    return middles;
}

/// The places to try, the most wanted first: next to the hole on either side, at the caption's place across the
/// screen and then nearer and nearer the edges, at each size in turn; then the same further from the hole.
std::vector<Spotlight::Layout> Spotlight::layouts(const Rect& hole, const Caption& caption, Size bubble) const {
    // The arrow's tip reaches the hole's edge only at the top of its bob.
    const double gap = caption.gap * sizeOf(Arrow).width + (caption.arrow ? ArrowBob : 0);
    std::vector<Layout> found;
    const auto addAcross = [&](Caption::Side side, double size, Size shown, double top, double arrowAt) {
        for (const double middle : middlesAcross(caption.placement, hole, shown.width)) {
            const Rect box({middle - shown.width / 2, top - shown.height}, shown);
            // The arrow's tail stands on the bubble's rim: else the bubble is too far off for it, or so near that the
            // arrow would lie on its words.
            const double tailIn = side == Caption::Below ? box.top() - arrowAt : arrowAt - box.y;
            const bool tailOnBubble = tailIn >= 0 && tailIn <= TailInBubble;
            const std::vector<double> across = arrowAcross(hole, box);
            if (!caption.arrow || !tailOnBubble || across.empty()) {
                found.push_back({side, size, box, {hole.centre().x, arrowAt}, false, {}});
                continue;
            }
            for (const double x : across) found.push_back({side, size, box, {x, arrowAt}, true, {}});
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
        if (further || !caption.arrow) continue;
        for (const double size : BesideSizes)
            addBeside(hole, size, {bubble.width * size, bubble.height * size}, gap, found);
    }
    return found;
}

/// A bubble on either side of the hole, level with it, whose arrow points across at it.
void Spotlight::addBeside(const Rect& hole, double size, Size shown, double gap, std::vector<Layout>& found) const {
    const double margin = sizeOf(Arrow).height / 2 + TailInBubble;
    const double inHole = std::min(sizeOf(Arrow).height / 2, hole.height / 2);
    for (const auto side : {Caption::Right, Caption::Left}) {
        const double x = side == Caption::Right ? hole.right() + gap : hole.x - gap - shown.width;
        if (x < screen.left + EdgeGap || x + shown.width > screen.right - EdgeGap) continue;
        const double y = std::clamp(hole.centre().y - shown.height / 2, screen.bottom, screen.top - shown.height);
        const Rect box({x, y}, shown);
        const double low = std::max(hole.y + inHole, box.y + margin);
        const double high = std::min(hole.top() - inHole, box.top() - margin);
        if (low > high) continue;
        const double tailX = side == Caption::Right ? box.x : box.right();
        found.push_back({side, size, box, {tailX, std::clamp(hole.centre().y, low, high)}, true, {}});
    }
}

/// The first layout that covers nothing; else the one that covers least.
/// What an arrow to this hole may not lie on: the buttons and words in view, but the card or the panel that holds its
/// target.
std::vector<Rect> Spotlight::inTheArrowsWay(const Rect& hole, const std::vector<Rect>& words) const {
    std::vector<Rect> figures = buttonsInView();
    const double cardSize = CardSize * (sizeOf(Arrow).width + ArrowBob);
    std::erase_if(figures, [&](const Rect& button) {
        return liesWithin(hole, button.grown(1)) || (button.width >= cardSize && button.height >= cardSize);
    });
    figures.insert(figures.end(), words.begin(), words.end());
    return figures;
}

Spotlight::Layout Spotlight::bestLayout(const Rect& hole, const Caption& caption, Size bubble) const {
    const std::vector<Rect> words = wordsInView();
    const std::vector<Rect> spokenOf = panel() ? keptInView(*panel()) : words;
    const std::vector<Rect> figures = inTheArrowsWay(hole, words);
    const std::vector<Rect> named = this->named();
    std::vector<Rect> never = keptClear();
    never.insert(never.end(), holes().begin(), holes().end());
    never.insert(never.end(), named.begin(), named.end());
    const double thickness = sizeOf(Arrow).height;
    // From the arrow's tail to its tip at the top of its bob, which may reach into the hole, over the target's words.
    const double reach = sizeOf(Arrow).width + ArrowBob;
    std::optional<Layout> best;
    for (Layout layout : layouts(hole, caption, bubble)) {
        const double length = reachToHole(layout.arrowTail, layout.side, hole);
        const Rect shaft = roomFrom(layout.arrowTail, pointing(layout.side), std::max(length, 0.0), thickness);
        const Rect& box = layout.bubble;
        const Rect seen = outsideBubble(shaft, box, layout.side);
        // The words of a button are often in its picture, so the tip may go no further than the hole's edge.
        const bool staysOut = length >= reach - ArrowOverlap;
        layout.arrowIsClear = !caption.arrow || (layout.arrowIsClear && staysOut && countOverlaps(seen, figures) == 0 &&
                                                 countOverlaps(seen, named) == 0 && countOverlaps(seen, holes()) == 0);
        // Covering the hole, what the caption speaks of or the bars costs most, then a word of the panel spoken of,
        // then an arrow that points elsewhere or lies on something, then any other word.
        layout.covered = {countOverlaps(box, never) > 0, countOverlaps(box, spokenOf), !layout.arrowIsClear,
                          countOverlaps(box, words)};
        if (layout.covered == Layout::Cost{}) return layout;
        if (!best || layout.covered < best->covered) best = layout;
    }
    return *best;
}

void Spotlight::spare(const Node& node) {
    const auto isIt = [&node](const std::weak_ptr<const Node>& spared) { return spared.lock().get() == &node; };
    if (std::ranges::none_of(spared_, isIt)) spared_.push_back(node.weak_from_this());
}

void Spotlight::keepClearOf(const Node& node) {
    clearOf_.push_back(node.weak_from_this());
}

std::vector<Rect> Spotlight::shownBoxes(const std::vector<std::weak_ptr<const Node>>& nodes) const {
    std::vector<Rect> boxes;
    for (const auto& weak : nodes) {
        if (const auto node = weak.lock(); node && node->isShown()) {
            boxes.push_back(ownBox(node->worldBox()));
        }
    }
    return boxes;
}

std::vector<Rect> Spotlight::keptInView(const Node& panel) const {
    const Rect whole({screen.left, screen.bottom}, screen.size);
    std::vector<Rect> seen;
    collectWords(panel, *this, whole, seen);
    std::vector<Rect> boxes;
    for (const Rect& box : seen) boxes.push_back(ownBox(box));
    for (const Rect& box : shownBoxes(spared_)) {
        if (box.overlaps(ownBox(whole))) boxes.push_back(box);
    }
    return boxes;
}

/// What shows of the whole screen, as `collect` finds it: all of the owner, and of what lies behind it, what its
/// panels don't hide.
template <class Collect>
std::vector<Rect> Spotlight::seenOnScreen(Collect collect) const {
    const Rect whole({screen.left, screen.bottom}, screen.size);
    std::vector<Rect> seen;
    if (!parent()) return seen;
    const Node& owner = *parent();
    collect(owner, *this, whole, seen);
    std::vector<Rect> behind;
    if (const Node& root = rootOf(*this); &root != &owner) collect(root, owner, whole, behind);
    std::vector<Rect> panels;
    collectFrames(owner, *this, {screen.size.width / 4, screen.size.height / 8}, panels);
    // As with the bars, a point's leeway: what ends at a panel's edge ends there only to within rounding.
    for (const Rect& box : behind) {
        if (std::ranges::none_of(panels, [&](const Rect& panel) { return liesWithin(box, panel.grown(1)); })) {
            seen.push_back(box);
        }
    }
    for (Rect& box : seen) box = ownBox(box);
    return seen;
}

std::vector<Rect> Spotlight::wordsInView() const {
    std::vector<Rect> words = seenOnScreen(collectWords);
    const Rect whole = ownBox({{screen.left, screen.bottom}, screen.size});
    for (const Rect& box : shownBoxes(spared_)) {
        if (box.overlaps(whole)) words.push_back(box);
    }
    return words;
}

std::vector<Rect> Spotlight::buttonsInView() const {
    return seenOnScreen(collectButtons);
}

std::vector<Rect> Spotlight::keptClear() const {
    // The bars of a screen behind a dialog are out of sight where the dialog's panels cover them.
    std::vector<Rect> panels;
    if (parent()) collectFrames(*parent(), *this, {screen.size.width / 4, screen.size.height / 8}, panels);
    for (Rect& panel : panels) panel = ownBox(panel);
    std::vector<Rect> clear;
    for (const auto& weak : clearOf_) {
        const auto node = weak.lock();
        if (!node || !node->isShown()) continue;
        const Rect bar = ownBox(node->worldBox());
        const bool hidden =
            parent() && !node->isWithin(*parent()) &&
            std::ranges::any_of(panels, [&](const Rect& panel) { return liesWithin(bar, panel.grown(1)); });
        if (!hidden) clear.push_back(bar);
    }
    return clear;
}

std::vector<Rect> Spotlight::named() const {
    std::vector<Rect> boxes = shownBoxes(named_);
    boxes.insert(boxes.end(), namedAreas_.begin(), namedAreas_.end());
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
    placeArrow(tail, side);
}

void Spotlight::addArrow(double x) {
    if (targetArrows.empty()) return;
    placeArrow({x, arrowTails_.front().y}, arrowSide_);
}

/// It bobs towards what it points at. By a hole at the screen's edge, an upright arrow stands just inside the edge.
void Spotlight::placeArrow(Point tail, Caption::Side side) {
    if (side == Caption::Below || side == Caption::Above) {
        const double halfWidth = sizeOf(Arrow).height / 2;
        const Rect onScreen =
            ownBox({{screen.left + halfWidth, 0}, Size(screen.right - screen.left - 2 * halfWidth, 0)});
        tail.x = std::clamp(tail.x, onScreen.x, onScreen.right());
    }
    const auto arrow = sprite(Arrow).at(tail).anchor(anchor::Right).rotation(rotationFrom(side));
    targetArrows.push_back(add(arrow.z(AboveBubble)));
    arrowTails_.push_back(tail);
    arrowSide_ = side;
    const Point way = pointing(side);
    arrowRooms_.push_back(roomFrom(tail, way, sizeOf(Arrow).width + ArrowBob, sizeOf(Arrow).height));
    const Point bob(way.x * ArrowBob, way.y * ArrowBob);
    arrow->run(repeatForever(sequence(moveBy(0.4s, bob), moveBy(0.4s, Point() - bob))));
}

/// The big frames of the whole screen, and the rows' frames that show.
std::vector<Rect> Spotlight::framesInView() const {
    const Size hint = hint_->box().size();
    std::vector<Rect> frames;
    collectFrames(rootOf(*this), *this, hint, frames);
    for (Rect& frame : frames) frame = ownBox(frame);
    const std::vector<Rect> rows =
        seenOnScreen([hint](const Node& node, const Node& except, const Rect&, std::vector<Rect>& found) {
            collectFrames(node, except, hint, isRow, found);
        });
    frames.insert(frames.end(), rows.begin(), rows.end());
    return frames;
}

/// The places that the hint may have, the wanted first: at the right and `height` above the lower edge; beside the
/// bubble; then, higher and lower, at the right, the left and the middle, and just inside the edges of each frame.
std::vector<Point> Spotlight::hintPlaces(double height, const std::vector<Rect>& frames) const {
    const Size hint = hint_->box().size();
    const double right = screen.right - HintMargin;
    std::vector<Point> places{{right, screen.bottom + height}};
    if (bubble_) {
        const Rect bubble = bubble_->box();
        places.emplace_back(right, bubble.y - EdgeGap - hint.height);
        places.emplace_back(right, bubble.top() + EdgeGap);
    }
    std::vector<double> across{right, screen.left + HintMargin + hint.width, screen.centre.x + hint.width / 2};
    for (const Rect& frame : frames) {
        const Rect inside = frame.grown(-FrameWidth * screen.artScale);
        if (inside.width >= hint.width) across.insert(across.end(), {inside.right(), inside.x + hint.width});
    }
    const double step = hint.height / 2;
    for (double offset = step; offset < screen.size.height; offset += step) {
        for (const double y : {screen.bottom + height + offset, screen.bottom + height - offset}) {
            for (const double x : across) places.emplace_back(x, y);
        }
    }
    return places;
}

void Spotlight::clickContiniu(double height, HintPulse pulse) {
    std::vector<Rect> lit(holes());
    if (bubble_) lit.push_back(bubble_->box());
    for (const std::vector<Rect>& more : {arrowRooms_, named(), keptClear()}) {
        lit.insert(lit.end(), more.begin(), more.end());
    }
    // A card that is a button is a frame for the hint, which may lie inside it.
    std::vector<Rect> figures = buttonsInView();
    std::erase_if(figures, [&](const Rect& button) { return isBig(button, hint_->box().size()); });
    const std::vector<Rect> words = wordsInView();
    figures.insert(figures.end(), words.begin(), words.end());
    const std::vector<Rect> frames = framesInView();
    const std::vector<Rect> spokenOf = panel() ? keptInView(*panel()) : words;
    const Rect whole({screen.left, screen.bottom}, screen.size);
    // What the step shows and the bars first, then the words of the panel spoken of, then frames, then other words
    // and buttons, then the distance.
    const auto covered = [&](Point place) {
        hint_->setPosition(place);
        const Rect box = hint_->box();
        const bool offScreen = !whole.contains(box.origin()) || !whole.contains(box.point(1, 1));
        const auto onEdge = std::ranges::count_if(frames, [&](const Rect& frame) { return liesOnEdge(box, frame); });
        return std::tuple(countOverlaps(box, lit) + offScreen, countOverlaps(box, spokenOf), onEdge,
                          countOverlaps(box, figures));
    };
    const std::vector<Point> places = hintPlaces(height, frames);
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
    arrowWanted_ = false;
    named_.clear();
    namedAreas_.clear();
}

void Spotlight::removeArrows() {
    for (const auto& arrow : targetArrows) arrow->removeFromParent();
    targetArrows.clear();
    arrowRooms_.clear();
    arrowTails_.clear();
}

Rect Spotlight::holeOver(const Node& target) const {
    return ownBox(target.worldBox());
}

Rect Spotlight::ownBox(const Rect& onScreen) const {
    return {worldTransform().invert(onScreen.origin()), onScreen.size()};
}

}  // namespace game
