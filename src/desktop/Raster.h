#pragma once

#include "desktop/Sdl.h"
#include "engine/Backend.h"

/// Pixel work on surfaces of premultiplied ARGB, the only kind that can be interpolated without a fringe around its
/// shapes. SDL's own blitters have no such blending, and theirs is several times slower.
namespace desktop::raster {

/// A part of the pixels, tinted and smoothly scaled to a size. A negative width or height mirrors it.
Owned<SDL_Surface> cutOut(const engine::Pixels& pixels, SDL_Rect part, int width, int height, engine::Colour tint);

/// How far each side of a box moves out when it is turned around its centre.
SDL_Point turningMargin(int width, int height, double degrees);
/// Turned clockwise, on a surface that is larger by `turningMargin` all round.
Owned<SDL_Surface> turned(const SDL_Surface& picture, double degrees);

/// Lays a colour, or a picture whose upper left corner is at `corner`, over an area that lies within all surfaces.
void fill(SDL_Surface& canvas, SDL_Rect area, engine::Colour colour);
void blend(SDL_Surface& canvas, SDL_Rect area, const SDL_Surface& picture, SDL_Point corner, Uint8 opacity);

}  // namespace desktop::raster
