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

/// The strips of a hole's corners that lie outside their arcs, one unit high each.
std::vector<Rect> outsideCorners(const Rect& hole, double radius) {
    radius = std::min({radius, hole.width / 2, hole.height / 2});
    std::vector<Rect> strips;
    for (double step = 0; step < radius; ++step) {
        const double height = std::min(1.0, radius - step);
        const double fromCentre = radius - step - height / 2;
        const double width = radius - std::sqrt(radius * radius - fromCentre * fromCentre);
        if (width <= 0) continue;
        for (const double y : {hole.y + step, hole.top() - step - height}) {
            strips.emplace_back(hole.x, y, width, height);
            strips.emplace_back(hole.right() - width, y, width, height);
        }
    }
    return strips;
}

}  // namespace

void RenderTexture::erase(const Rect& hole, double cornerRadius) {
    holes_.push_back(hole);
    const std::vector<Rect> before = pieces_;
    cut(hole);
    for (const Rect& strip : outsideCorners(hole, cornerRadius)) {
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
