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
    /// The erasing stamp. Corners rounded by a radius keep what lies outside their arcs, in steps of one unit.
    void erase(const Rect& hole, const Corners& corners = {});
    void erase(const Rect& hole, double cornerRadius) { erase(hole, Corners::all(cornerRadius)); }
    /// What was erased since the last `clear`, each as its bounding box.
    const std::vector<Rect>& holes() const { return holes_; }
    /// Whether the sheet is still there at this point of its own coordinates.
    bool covers(Point point) const;

private:
    void cut(const Rect& hole);
    void draw(const Canvas& canvas) const override;

    std::vector<Rect> pieces_;
    std::vector<Rect> holes_;
};

}  // namespace engine
