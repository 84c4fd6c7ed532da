#pragma once

#include "Image.h"

namespace baker {

/// The pixels that each packed rectangle keeps to itself on every side.
constexpr int PackingRim = 1;

/// A texture with nothing on it still has a pixel.
constexpr Size SmallestTexture{1, 1};

struct Packing {
    Size size;
    std::vector<Rect> places;  ///< In the order of the sizes given.
};

/// Lays the rectangles out on as small a texture as it can find.
Packing pack(const std::vector<Size>& sizes);

}  // namespace baker
