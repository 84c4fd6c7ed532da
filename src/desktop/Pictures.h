#pragma once

#include "desktop/Sdl.h"
#include "engine/Backend.h"

namespace desktop {

/// Throws `FatalError` when the file is no readable picture.
engine::Pixels decodePicture(const std::filesystem::path& file);

/// What plain colour is drawn with.
engine::Pixels whitePixel();

/// Multiplies each colour by its alpha. Only such pixels can be interpolated without a fringe around their shapes.
void premultiply(engine::Pixels& pixels);

/// A part of the pixels, smoothly scaled to a size, as an ARGB surface. A negative width or height mirrors it.
Owned<SDL_Surface> cutOut(const engine::Pixels& pixels, SDL_Rect part, int width, int height);

bool isOpaque(const SDL_Surface& cutout);

}  // namespace desktop
