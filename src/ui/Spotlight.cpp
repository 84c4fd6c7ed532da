#include "ui/Spotlight.h"

#include <array>

#include "engine/Label.h"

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
constexpr double HintMargin = 50;
/// Our buttons' corners are rounded by this much of their height, and no box's by more than `MostRounding` points.
constexpr double ButtonRounding = 0.3;
constexpr double MostRounding = 40;
/// The sizes that a bubble may shrink to, in turn, to find room.
constexpr std::array BubbleSizes{1.0, 0.85, 0.7};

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

double cornerRadius(Outline outline, const Rect& box) {
    const double shorter = std::min(box.width, box.height);
    switch (outline) {
        case Outline::Box: return 0;
        case Outline::Rounded: return std::min(shorter * ButtonRounding, MostRounding * screen.artScale);
        case Outline::Round: break;
    }
    return shorter / 2;
}

int countOverlaps(const Rect& box, const std::vector<Rect>& others) {
    return static_cast<int>(std::ranges::count_if(others, [&](const Rect& other) { return box.overlaps(other); }));
}

void collectWords(const Node& node, const Node& except, std::vector<const Node*>& words) {
    if (&node == &except || !node.isVisible() || node.opacity() == 0) return;
    if (const auto* word = dynamic_cast<const Label*>(&node); word && !word->text().empty()) words.push_back(word);
    for (const auto& child : node.children()) collectWords(*child, except, words);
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
    Caption::Side side;
    double size;
    Rect bubble;
    bool arrowIsClear;
    int covered;
};

void Spotlight::showTarget(const Node& target, const Caption& caption) {
    const Rect hole = holeOver(target);
    showTarget(hole, caption, cornerRadius(caption.outline, hole));
    target_ = target.weak_from_this();
}

void Spotlight::showTarget(const Rect& hole, const Caption& caption, double cornerRadius) {
    removeChildTarget();
    target_.reset();
    drawTarget(hole, true, cornerRadius);
    const auto bubble = showBubble(caption, {});
    const Layout layout = bestLayout(hole, caption, bubble->box().size());
    bubble->setScale(bubble->scaleX() * layout.size);
    bubble->setPosition(layout.bubble.point(0.5, 1));
    if (!caption.arrow || !layout.arrowIsClear) return;
    const Rect& box = layout.bubble;
    showArrow({hole.centre().x, layout.side == Caption::Below ? box.top() : box.y}, layout.side);
}

/// The first layout that covers nothing, trying the wanted side and then the other at each size; else the one that
/// covers least.
Spotlight::Layout Spotlight::bestLayout(const Rect& hole, const Caption& caption, Size bubble) const {
    const std::vector<Rect> words = keptInView();
    // Covering a word costs less than covering the hole, and more than going without the arrow.
    const auto cost = [&](const Rect& box, bool arrowIsClear) {
        return (box.overlaps(hole) ? 2 * int(words.size()) + 3 : 0) + 2 * countOverlaps(box, words) + !arrowIsClear;
    };
    const Size arrow = sizeOf(Arrow);
    // The arrow's tip reaches the hole's edge only at the top of its bob.
    const double gap = caption.gap * arrow.width + (caption.arrow ? ArrowBob : 0);
    std::optional<Layout> best;
    for (const double size : BubbleSizes) {
        const Size shown(bubble.width * size, bubble.height * size);
        const auto first = sideWithRoom(caption.side, hole, gap + shown.height);
        for (const auto side : {first, first == Caption::Below ? Caption::Above : Caption::Below}) {
            const double wanted = side == Caption::Below ? hole.y - gap : hole.top() + gap + shown.height;
            const double top = std::min(std::max(wanted, screen.bottom + shown.height), screen.top);
            const Rect box({bubbleMiddle(caption.placement, hole, shown.width) - shown.width / 2, top - shown.height},
                           shown);
            const double from = side == Caption::Below ? box.top() : hole.top();
            const Rect shaft(hole.centre().x - arrow.height / 2, from, arrow.height,
                             (side == Caption::Below ? hole.y : box.y) - from);
            const bool arrowIsClear = !caption.arrow || (shaft.height > 0 && countOverlaps(shaft, words) == 0);
            const Layout layout{side, size, box, arrowIsClear, cost(box, arrowIsClear)};
            if (layout.covered == 0) return layout;
            if (!best || layout.covered < best->covered) best = layout;
        }
    }
    return *best;
}

std::vector<Rect> Spotlight::keptInView() const {
    std::vector<const Node*> nodes;
    if (parent()) collectWords(*parent(), *this, nodes);
    for (const auto& spared : spared_) {
        if (const auto node = spared.lock(); node && node->isShown()) nodes.push_back(node.get());
    }
    const Rect whole({screen.left, screen.bottom}, screen.size);
    std::vector<Rect> boxes;
    for (const Node* node : nodes) {
        if (const Rect box = holeOver(*node); box.overlaps(whole)) boxes.push_back(box);
    }
    return boxes;
}

void Spotlight::drawTarget(const Rect& hole, bool clear, double cornerRadius) {
    if (clear) targetTexture->clear(Darkness);
    targetTexture->erase(hole, cornerRadius);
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
    placeArrow({x, targetArrows.front()->y()}, targetArrows.front()->rotation());
}

/// It bobs towards what it points at.
void Spotlight::placeArrow(Point tail, double rotation) {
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
    const std::vector<Rect> words = keptInView();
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
    const Rect box = target.worldBox();
    return {worldTransform().invert(box.origin()), box.size()};
}

}  // namespace game
