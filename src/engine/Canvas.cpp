/*
 * Places a node's rectangles on the screen: `paint` scales, turns and shifts an area, fades its
 * tint, and appends a quad unless nothing of it can show.
 */
#include "engine/Canvas.h"

#include <cmath>
#include <numbers>

#include "engine/Backend.h"

namespace engine {
namespace {

Point turnedClockwise(Point p, double degrees) {
    if (degrees == 0) return p;
    const double angle = degrees * std::numbers::pi / 180;
    // The y axis points up, so 90 degrees takes (1, 0) to (0, -1).
    return {p.x * std::cos(angle) + p.y * std::sin(angle), p.y * std::cos(angle) - p.x * std::sin(angle)};
}

Rect around(Point centre, Size size) {
    return {centre - Point(size.width, size.height) * 0.5, size};
}

}  // namespace

Point Transform::apply(Point local) const {
    return origin + turnedClockwise({local.x * scaleX, local.y * scaleY}, rotation);
}

Point Transform::invert(Point world) const {
    // Undoes the steps of `apply` in reverse order; neither scale may be 0.
    const Point scaled = turnedClockwise(world - origin, -rotation);
    return {scaled.x / scaleX, scaled.y / scaleY};
}

Rect Transform::apply(const Rect& local) const {
    return around(apply(local.centre()), {std::abs(local.width * scaleX), std::abs(local.height * scaleY)});
}

void Canvas::paint(const Texture* texture, const Rect& source, const Rect& area, Colour tint) const {
    tint.alpha = static_cast<std::uint8_t>(std::lrint(tint.alpha * opacity));
    const Rect upright = transform.apply(area);
    // A turned rectangle can stick out of its upright bounds, so the clip test uses wider ones.
    const Rect reach = transform.rotation == 0 ? upright : upright.grown(std::max(upright.width, upright.height) / 2);
    if (tint.alpha == 0 || upright.empty() || !reach.overlaps(clip)) return;

    // Keeps the sign of the scale, which `upright` has lost, so that mirroring survives.
    const Size size(area.width * transform.scaleX, area.height * transform.scaleY);
    quads->push_back({texture, source, upright.centre(), size, transform.rotation, tint, clip});
}

}  // namespace engine
