/*
 * Turns image files into tightly packed RGBA bytes, the one layout that the painters read, and
 * supplies a white pixel to tint.
 */
#include "desktop/Pictures.h"

#include <SDL_image.h>

#include "desktop/Hush.h"
#include "desktop/Sdl.h"
#include "engine/Errors.h"

namespace desktop {

engine::Pixels decodePicture(const std::filesystem::path& file) {
    Owned<SDL_Surface> loaded(hushed([&] { return IMG_Load(file.c_str()); }));
    if (!loaded) throw engine::FatalError(file, "this picture is missing or damaged");
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        loaded = own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    const auto* rgba = static_cast<const Uint8*>(loaded->pixels);
    // Copied before the surface is freed. At four bytes a pixel, rows have no padding.
    return {loaded->w, loaded->h, {rgba, rgba + loaded->pitch * loaded->h}};
}

engine::Pixels whitePixel() {
    return {1, 1, {255, 255, 255, 255}};
}

}  // namespace desktop
