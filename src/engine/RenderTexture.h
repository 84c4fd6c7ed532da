#pragma once

#include "engine/Node.h"

namespace engine {

/// A sheet of one colour out of which rectangles are erased, transparent at first. It keeps the pieces that are left
/// rather than pixels, so it needs no blend mode and no memory to speak of.
class RenderTexture : public Node {
public:
    explicit RenderTexture(Size size) { setContentSize(size); }

    /// Fills the whole sheet anew.
    void clear(Colour colour);
    /// The erasing stamp.
    void erase(const Rect& hole);
    /// What was erased since the last `clear`.
    const std::vector<Rect>& holes() const { return holes_; }

private:
    void draw(const Canvas& canvas) const override;

    std::vector<Rect> pieces_;
    std::vector<Rect> holes_;
};

}  // namespace engine
