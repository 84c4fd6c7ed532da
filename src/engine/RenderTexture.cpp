#include "engine/RenderTexture.h"

namespace engine {

void RenderTexture::clear(Colour colour) {
    setTint(colour);
    pieces_ = {inside()};
    holes_.clear();
}

void RenderTexture::erase(const Rect& hole) {
    holes_.push_back(hole);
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
