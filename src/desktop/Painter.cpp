#include "desktop/Painter.h"

#include <SDL_image.h>

#include <cmath>

#include "desktop/Pictures.h"
#include "desktop/Raster.h"
#include "engine/Errors.h"

namespace desktop {

using engine::Size;

Painter::Painter(int width, int height)
    : canvas_(own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB888))), white_(whitePixel) {}

engine::Pixels Painter::decodePicture(const std::filesystem::path& file) {
    return desktop::decodePicture(file);
}

std::unique_ptr<engine::Texture> Painter::createTexture(std::function<engine::Pixels()> decode) {
    return std::make_unique<Sheet>(std::move(decode));
}

void Painter::present(Size virtualScreen, std::span<const engine::Quad> quads) {
    std::vector<Stroke> strokes;
    strokes.reserve(quads.size());
    for (const auto& quad : quads) plan(quad, virtualScreen, strokes);

    const SDL_Rect area = changedArea(strokes);
    SDL_FillRect(canvas_.get(), &area, 0);
    for (const auto& stroke : strokes) paint(stroke, area);

    shown_ = std::move(strokes);
    cutouts_.trim();
}

void Painter::savePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(canvas_.get(), file.c_str()) != 0) throw engine::FatalError(file, SDL_GetError());
}

bool Painter::Stroke::operator==(const Stroke& other) const {
    return cutout == other.cutout && corner.x == other.corner.x && corner.y == other.corner.y &&
           SDL_RectEquals(&bounds, &other.bounds) && colour == other.colour;
}

void Painter::plan(const engine::Quad& quad, Size virtualScreen, std::vector<Stroke>& strokes) {
    const Projection onCanvas(virtualScreen, {0, 0, canvas_->w, canvas_->h});
    const SDL_Rect part = quad.texture ? rounded(quad.source) : SDL_Rect{0, 0, 1, 1};
    const SDL_Rect upright = onCanvas.upright(quad, part);
    if (quad.colour.alpha == 0 || SDL_RectEmpty(&part) || SDL_RectEmpty(&upright)) return;

    const double rotation = std::fmod(quad.rotation, 360);
    const SDL_Point margin = raster::turningMargin(upright.w, upright.h, rotation);
    const SDL_Rect reach{upright.x - margin.x, upright.y - margin.y, upright.w + 2 * margin.x,
                         upright.h + 2 * margin.y};
    const SDL_Rect clip = onCanvas.clip(quad.clip);
    Stroke stroke{.corner = {reach.x, reach.y}, .colour = quad.colour};
    if (!SDL_IntersectRect(&reach, &clip, &stroke.bounds)) return;

    if (quad.texture || rotation != 0) {
        const auto& sheet = quad.texture ? static_cast<const Sheet&>(*quad.texture) : white_;
        const int width = quad.size.width < 0 ? -upright.w : upright.w;
        const int height = quad.size.height < 0 ? -upright.h : upright.h;
        stroke.cutout = cutouts_.get(sheet, part, width, height, rotation, quad.colour);
    }
    strokes.push_back(std::move(stroke));
}

SDL_Rect Painter::changedArea(std::span<const Stroke> strokes) const {
    // Setting the common tail aside keeps the two lists in step when a stroke has come or gone.
    std::span<const Stroke> before = shown_;
    while (!before.empty() && !strokes.empty() && before.back() == strokes.back()) {
        before = before.first(before.size() - 1);
        strokes = strokes.first(strokes.size() - 1);
    }
    SDL_Rect area{};
    for (std::size_t index = 0; index < std::max(before.size(), strokes.size()); ++index) {
        if (index < before.size() && index < strokes.size() && before[index] == strokes[index]) continue;
        if (index < before.size()) SDL_UnionRect(&area, &before[index].bounds, &area);
        if (index < strokes.size()) SDL_UnionRect(&area, &strokes[index].bounds, &area);
    }
    return area;
}

void Painter::paint(const Stroke& stroke, SDL_Rect area) {
    SDL_Rect clip;
    if (!SDL_IntersectRect(&stroke.bounds, &area, &clip)) return;
    if (stroke.cutout) {
        raster::blend(*canvas_, clip, *stroke.cutout, stroke.corner, stroke.colour.alpha);
    } else {
        raster::fill(*canvas_, clip, stroke.colour);
    }
}

}  // namespace desktop
