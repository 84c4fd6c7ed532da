#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Texture;
struct Quad;

/// Takes a node's own coordinates to the screen's: scales, turns, then shifts. It never skews.
struct Transform {
    Point origin;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;

    Point apply(Point local) const;
    Point invert(Point world) const;
    /// Where a rectangle lands, leaving rotation aside.
    Rect apply(const Rect& local) const;
};

/// Where a node draws, in its own coordinates. What can't be seen is dropped here.
struct Canvas {
    std::vector<Quad>* quads = nullptr;
    Rect clip;
    Transform transform;
    double opacity = 1;

    void paint(const Texture* texture, const Rect& source, const Rect& area, Colour tint) const;
    void fill(const Rect& area, Colour colour) const { paint(nullptr, {}, area, colour); }
};

}  // namespace engine
