/*
 * Records what the director renders as a film: raw sprite records in one file, and a PNG for each
 * sheet that they use. Each call of `shoot` maps the scene's quads onto the window's pixels,
 * appends the visible ones and moves on to the next frame number. A sheet is decoded and saved
 * when a quad first uses it, and the map of numbers keeps it from being saved again.
 */
#include "Camera.h"

#include <SDL_image.h>

#include "desktop/Projection.h"
#include "engine/Director.h"
#include "engine/Services.h"

namespace bench {
namespace {

using namespace desktop;

void save(engine::Pixels pixels, const std::filesystem::path& file) {
    bool opaque = true;
    // Alpha is the last byte of each pixel's four, at 3, 7, 11 and so on. A single value below 255
    // makes the sheet keep its alpha channel.
    for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) opaque &= pixels.rgba[alpha] == 255;
    // The surface borrows these bytes instead of copying them, so `pixels` has to outlive it.
    const auto picture = own(SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width, pixels.height, 0,
                                                                4 * pixels.width, SDL_PIXELFORMAT_RGBA32));
    const Uint32 format = opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
    IMG_SavePNG(own(SDL_ConvertSurfaceFormat(picture.get(), format, 0)).get(), file.c_str());
}

}  // namespace

Camera::Camera(const std::filesystem::path& folder) : folder_(folder) {
    // A file stream creates no folders, so this must come before the opening.
    std::filesystem::create_directories(folder);
    sprites_.open(film::spritesFile(folder), std::ios::binary);
}

void Camera::shoot() {
    std::vector<engine::Quad> quads;
    engine::director().render(quads);
    const Projection onWindow(engine::director().screenSize(), {0, 0, PictureWidth, PictureHeight});
    for (const engine::Quad& quad : quads) {
        const SDL_Rect source = rounded(quad.source);
        const auto [red, green, blue, alpha] = quad.colour;
        // A negative size means a mirrored quad: -40 by 40 gives a horizontal flip alone.
        const film::Sprite sprite{
            .frame = frame_,
            .sheet = quad.texture ? numberOf(static_cast<const Sheet&>(*quad.texture)) : film::NoSheet,
            .source = source,
            .target = onWindow.upright(quad, source),
            .clip = onWindow.clip(quad.clip),
            .rotation = quad.rotation,
            .flip = SDL_RendererFlip((quad.size.width < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                                     (quad.size.height < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE)),
            .colour = {red, green, blue, alpha}};
        // An invisible quad leaves no record, though its sheet has already been given a number and
        // saved.
        if (alpha > 0) sprites_.write(reinterpret_cast<const char*>(&sprite), sizeof sprite);
    }
    ++frame_;
}

int Camera::numberOf(const Sheet& sheet) {
    // The size is taken before the insertion, so sheets get 0, 1, 2 in order of first use. For a
    // known id nothing is inserted, and the old number stands.
    const auto [entry, isNew] = numbers_.emplace(sheet.id(), numbers_.size());
    if (isNew) save(sheet.decode(), film::sheetFile(folder_, entry->second));
    return entry->second;
}

}  // namespace bench
