/*
 * Stands in for pixels with a list of rectangles. `clear` starts it with a single piece, `erase`
 * splits the pieces around the hole and puts rounded corners back as thin strips, and `covers` and
 * `draw` read what is left. Until the first `clear` the list is empty, so nothing is covered or
 * drawn.
 */
#include "engine/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RenderTexture::clear(Colour colour) {
    setTint(colour);
    pieces_ = {inside()};
    holes_.clear();
}

namespace {

/// The strips of one corner of a hole that lie outside its arc, one unit high each.
void addOutsideCorner(const Rect& hole, double radius, bool right, bool upper, std::vector<Rect>& strips) {
    // Keeps arcs from passing the middle of the hole, so strips of different corners never
    // overlap: a 10 by 40 hole turns radius 8 into 5.
    radius = std::min({radius, hole.width / 2, hole.height / 2});
    for (int steps = 0; steps < radius; ++steps) {
        const double step = steps;
        const double height = std::min(1.0, radius - step);
        // Taken at mid-height of the strip. With radius 10 the outermost strip gets 9.5 and is
        // about 6.9 wide.
        const double fromCentre = radius - step - height / 2;
        const double width = radius - std::sqrt(radius * radius - fromCentre * fromCentre);
        if (width <= 0) continue;
        strips.emplace_back(right ? hole.right() - width : hole.x, upper ? hole.top() - step - height : hole.y + step,
                            width, height);
    }
}

std::vector<Rect> outsideCorners(const Rect& hole, const Corners& corners) {
    std::vector<Rect> strips;
    addOutsideCorner(hole, corners.upperLeft, false, true, strips);
    addOutsideCorner(hole, corners.upperRight, true, true, strips);
    addOutsideCorner(hole, corners.lowerLeft, false, false, strips);
    addOutsideCorner(hole, corners.lowerRight, true, false, strips);
    return strips;
}

}  // namespace

void RenderTexture::erase(const Rect& hole, const Corners& corners) {
    holes_.push_back(hole);
    // The strips lie inside the hole, where the cut leaves nothing, so they are taken from the
    // earlier pieces. What an earlier hole removed stays removed.
    const std::vector<Rect> before = pieces_;
    cut(hole);
    for (const Rect& strip : outsideCorners(hole, corners)) {
        for (const Rect& piece : before) {
            if (const Rect kept = piece.intersection(strip); !kept.empty()) pieces_.push_back(kept);
        }
    }
}

bool RenderTexture::covers(Point point) const {
    return std::ranges::any_of(pieces_, [point](const Rect& piece) { return piece.contains(point); });
}

void RenderTexture::cut(const Rect& hole) {
    std::vector<Rect> left;
    for (const Rect& piece : pieces_) {
        const Rect cut = piece.intersection(hole);
        if (cut.empty()) {
            left.push_back(piece);
            continue;
        }
        // Below and above at full width, then left and right only as high as the overlap, so the
        // four never overlap. A hole flush with an edge gives an empty one, dropped after the
        // loop.
        left.emplace_back(piece.x, piece.y, piece.width, cut.y - piece.y);
        left.emplace_back(piece.x, cut.top(), piece.width, piece.top() - cut.top());
        left.emplace_back(piece.x, cut.y, cut.x - piece.x, cut.height);
        left.emplace_back(cut.right(), cut.y, piece.right() - cut.right(), cut.height);
    }
    std::erase_if(left, [](const Rect& piece) { return piece.empty(); });
    pieces_ = std::move(left);
}

void RenderTexture::draw(const Canvas& canvas) const {
    for (const Rect& piece : pieces_) canvas.fill(piece, tint());
}

}  // namespace engine
