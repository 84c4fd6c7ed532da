#include "ui/HoleShape.h"

#include <algorithm>
#include <cmath>

#include "engine/Caches.h"
#include "engine/Sprite.h"

namespace game {
namespace {

/// How finely a node's corners are looked into.
constexpr double DiagonalStep = 0.25;

/// A picture on the screen, as a box with rounded corners.
struct Drawn {
    Rect box;
    Corners corners;

    bool covers(Point point) const {
        if (!box.contains(point)) return false;
        const auto outsideArc = [&](double radius, bool right, bool upper) {
            const Point centre(right ? box.right() - radius : box.x + radius,
                               upper ? box.top() - radius : box.y + radius);
            const bool inCorner =
                (right ? point.x > centre.x : point.x < centre.x) && (upper ? point.y > centre.y : point.y < centre.y);
            return inCorner && std::hypot(point.x - centre.x, point.y - centre.y) > radius;
        };
        return !outsideArc(corners.upperLeft, false, true) && !outsideArc(corners.upperRight, true, true) &&
               !outsideArc(corners.lowerLeft, false, false) && !outsideArc(corners.lowerRight, true, false);
    }
};

/// The pictures that a node and those below it show, each with its corners scaled as it is drawn.
void collectPictures(const Node& node, std::span<const Node* const> litApart, std::vector<Drawn>& pictures) {
    if (!node.isVisible() || std::ranges::count(litApart, &node) > 0) return;
    const auto* picture = dynamic_cast<const Sprite*>(&node);
    if (picture && picture->frame() && picture->frame()->texture && !node.inside().empty()) {
        // A stretched picture keeps its edges as they are, and so what lies near them.
        const SpriteFrame& frame = *picture->frame();
        const Rect& inked = frame.inked;
        const Size content = node.contentSize();
        const Rect shown(inked.origin(), Size(content.width - (frame.rect.width - inked.width),
                                              content.height - (frame.rect.height - inked.height)));
        const Rect drawn = node.worldBox();
        const double scale = std::min(drawn.width / content.width, drawn.height / content.height);
        pictures.push_back({node.worldTransform().apply(shown), frame.corners.scaled(scale)});
    }
    for (const auto& child : node.children()) collectPictures(*child, litApart, pictures);
}

/// How round one corner of `box` is, for what the pictures show in it: from the corner along its diagonal to the
/// first of them, as far as that corner can be rounded.
double cornerOf(const Rect& box, bool right, bool upper, const std::vector<Drawn>& pictures) {
    const double half = std::min(box.width, box.height) / 2;
    const Point corner = box.point(right ? 1 : 0, upper ? 1 : 0);
    const Point inward(right ? -1 : 1, upper ? -1 : 1);
    for (int steps = 0; steps * DiagonalStep < half; ++steps) {
        const double along = steps * DiagonalStep;
        const Point point(corner.x + inward.x * along, corner.y + inward.y * along);
        if (std::ranges::any_of(pictures, [point](const Drawn& picture) { return picture.covers(point); })) {
            return std::min(along * Corners::RadiusPerDiagonalInset, half);
        }
    }
    return half;
}

Corners cornersAlong(const Rect& box, const std::vector<Drawn>& pictures) {
    return {cornerOf(box, false, true, pictures), cornerOf(box, true, true, pictures),
            cornerOf(box, false, false, pictures), cornerOf(box, true, false, pictures)};
}

}  // namespace

Corners cornersOf(const Node& target, const Rect& hole, std::span<const Node* const> litApart) {
    const Rect box = target.worldBox();
    std::vector<Drawn> pictures;
    collectPictures(target, litApart, pictures);
    if (box.empty() || pictures.empty()) return {};
    return cornersAlong(box, pictures).scaled(std::min(hole.width / box.width, hole.height / box.height));
}

std::pair<Rect, Corners> shownShape(const Node& node) {
    std::vector<Drawn> pictures;
    collectPictures(node, {}, pictures);
    if (pictures.empty()) return {node.worldBox(), {}};
    Rect shown = pictures.front().box;
    for (const Drawn& picture : pictures) {
        const Point low(std::min(shown.x, picture.box.x), std::min(shown.y, picture.box.y));
        shown = {low, Size(std::max(shown.right(), picture.box.right()) - low.x,
                           std::max(shown.top(), picture.box.top()) - low.y)};
    }
    return {shown, cornersAlong(shown, pictures)};
}

}  // namespace game
