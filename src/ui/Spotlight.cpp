#include "ui/Spotlight.h"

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

void Spotlight::showTarget(const Rect& hole, const Caption& caption) {
    removeChildTarget();
    drawTarget(hole);
    const auto bubble = showBubble(caption, {});
    const double gap = caption.gap * sizeOf(Arrow).width;
    const double reach = gap + bubble->height();
    const auto side = sideWithRoom(caption.side, hole, reach);
    const double top = side == Caption::Below ? hole.y - gap : hole.top() + reach;
    bubble->setPosition({bubbleMiddle(caption.placement, hole, bubble->width()),
                         std::min(std::max(top, screen.bottom + bubble->height()), screen.top)});
    if (!caption.arrow) return;
    showArrow({hole.centre().x, side == Caption::Below ? bubble->box().top() : bubble->box().y}, side);
}

void Spotlight::drawTarget(const Rect& hole, bool clear) {
    if (clear) targetTexture->clear(Darkness);
    targetTexture->erase(hole);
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

void Spotlight::placeArrow(Point tail, double rotation) {
    const auto arrow = sprite(Arrow).at(tail).anchor(anchor::Right).rotation(rotation);
    targetArrows.push_back(add(arrow.z(AboveBubble)));
    arrow->run(repeatForever(sequence(moveBy(0.4s, {0, ArrowBob}), moveBy(0.4s, {0, -ArrowBob}))));
}

void Spotlight::clickContiniu(double height, HintPulse pulse) {
    const Point corner(screen.right - HintMargin, screen.bottom + height);
    hint_->stopAllActions();
    hint_->setVisible(true);
    hint_->setPosition(corner);
    if (bubble_ && bubble_->box().overlaps(hint_->box())) {
        const double under = bubble_->box().y - EdgeGap - hint_->height();
        hint_->setPosition({corner.x, under >= screen.bottom ? under : bubble_->box().top() + EdgeGap});
    }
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
