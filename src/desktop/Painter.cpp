#include "desktop/Painter.h"

#include <SDL_image.h>

#include <cmath>
#include <numbers>

#include "desktop/Pictures.h"
#include "engine/Errors.h"

namespace desktop {
namespace {

using engine::Point;
using engine::Rect;
using engine::Size;

/// Nearly all art is scaled by 719/720. Down to this scale it is shown as it is, which keeps it sharp.
constexpr double NaturalScale = 0.998;

Rect around(Point centre, Size size) {
    return {centre - Point(size.width, size.height) * 0.5, size};
}

double snapped(double length, int natural) {
    return length <= natural && length >= natural * NaturalScale ? natural : length;
}

/// The upright box around a rotated one, with a margin for the smoothed edges.
SDL_Rect turned(SDL_Rect box, double degrees) {
    const double sine = std::abs(std::sin(degrees * std::numbers::pi / 180));
    const double cosine = std::abs(std::cos(degrees * std::numbers::pi / 180));
    const Size size(box.w * cosine + box.h * sine, box.w * sine + box.h * cosine);
    return rounded(around(Rect(box.x, box.y, box.w, box.h).centre(), size).grown(3));
}

}  // namespace

Painter::Painter(int width, int height)
    : canvas_(own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB888))),
      renderer_(own(SDL_CreateSoftwareRenderer(canvas_.get()))),
      cutouts_(*renderer_),
      white_(whitePixel) {}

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
    paint({.target = area, .colour = engine::black(), .bounds = area}, area);
    for (const auto& stroke : strokes) paint(stroke, area);
    SDL_RenderFlush(renderer_.get());

    shown_ = std::move(strokes);
    cutouts_.trim();
}

void Painter::savePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(canvas_.get(), file.c_str()) != 0) throw engine::FatalError(file, SDL_GetError());
}

bool Painter::Stroke::operator==(const Stroke& other) const {
    return cutout == other.cutout && rotation == other.rotation && colour == other.colour &&
           SDL_RectEquals(&target, &other.target) && SDL_RectEquals(&bounds, &other.bounds);
}

void Painter::plan(const engine::Quad& quad, Size virtualScreen, std::vector<Stroke>& strokes) {
    const Projection onCanvas(virtualScreen, {0, 0, canvas_->w, canvas_->h});
    const SDL_Rect part = quad.texture ? rounded(quad.source) : SDL_Rect{0, 0, 1, 1};
    const Size size = onCanvas(quad.size);
    const Size shown(snapped(std::abs(size.width), part.w), snapped(std::abs(size.height), part.h));

    Stroke stroke{.target = rounded(around(onCanvas(quad.centre), shown)),
                  .rotation = std::fmod(quad.rotation, 360),
                  .colour = quad.colour};
    if (quad.colour.alpha == 0 || SDL_RectEmpty(&part) || SDL_RectEmpty(&stroke.target)) return;
    const SDL_Rect reach = stroke.rotation == 0 ? stroke.target : turned(stroke.target, stroke.rotation);
    const SDL_Rect clip = onCanvas.clip(quad.clip);
    if (!SDL_IntersectRect(&reach, &clip, &stroke.bounds)) return;

    if (quad.texture || stroke.rotation != 0) {
        const auto& sheet = quad.texture ? static_cast<const Sheet&>(*quad.texture) : white_;
        stroke.cutout = cutouts_.get(sheet, part, size.width < 0 ? -stroke.target.w : stroke.target.w,
                                     size.height < 0 ? -stroke.target.h : stroke.target.h);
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
    SDL_Renderer* renderer = renderer_.get();
    SDL_RenderSetClipRect(renderer, &clip);

    const auto [red, green, blue, alpha] = stroke.colour;
    const bool covers = alpha == SDL_ALPHA_OPAQUE && stroke.rotation == 0 && (!stroke.cutout || stroke.cutout->opaque);
    const SDL_BlendMode blend = covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (!stroke.cutout) {
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_SetRenderDrawColor(renderer, red, green, blue, alpha);
        SDL_RenderFillRect(renderer, &clip);
        return;
    }
    SDL_Texture* texture = stroke.cutout->texture.get();
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, red, green, blue);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_RenderCopyEx(renderer, texture, nullptr, &stroke.target, stroke.rotation, nullptr, SDL_FLIP_NONE);
}

}  // namespace desktop
