#include "desktop/Painter.h"

#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <numeric>
#include <utility>

#include "desktop/Pictures.h"
#include "desktop/Raster.h"
#include "engine/Errors.h"

namespace desktop {

using engine::Size;

namespace {

/// What one more rectangle costs beyond its pixels, in pixels: going over every stroke again, and one more request
/// for the display to take in.
constexpr int RectangleCost = 64 * 64;
/// Beyond this many, one rectangle around all of them is cheaper to go over.
constexpr std::size_t MostAreas = 8;

int pixelsIn(const SDL_Rect& rect) {
    return rect.w * rect.h;
}

SDL_Rect joined(const SDL_Rect& one, const SDL_Rect& other) {
    SDL_Rect both;
    SDL_UnionRect(&one, &other, &both);
    return both;
}

/// Whether one rectangle around both costs no more than the two apart, as it does when they overlap or lie close.
bool isWorthJoining(const SDL_Rect& one, const SDL_Rect& other) {
    return pixelsIn(joined(one, other)) <= pixelsIn(one) + pixelsIn(other) + RectangleCost;
}

/// A few rectangles that cover all of these, so that changes far apart don't repaint everything between them.
std::vector<SDL_Rect> grouped(std::span<const SDL_Rect> bounds) {
    std::vector<SDL_Rect> areas;
    for (SDL_Rect area : bounds) {
        // Once grown, the area may be worth joining with one that it has passed over.
        for (auto other = areas.begin(); other != areas.end();) {
            if (isWorthJoining(area, *other)) {
                area = joined(area, *other);
                areas.erase(other);
                other = areas.begin();
            } else {
                ++other;
            }
        }
        areas.push_back(area);
    }
    if (areas.size() > MostAreas) areas = {std::accumulate(areas.begin(), areas.end(), areas.front(), joined)};
    return areas;
}

constexpr Uint32 CanvasFormat = SDL_PIXELFORMAT_RGB888;

Owned<SDL_Surface> blankCanvas(SDL_Point size) {
    return own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, CanvasFormat));
}

/// SDL's own fill writes past the cache, so that the strokes laid over it next would wait for memory.
void clear(SDL_Surface& canvas, SDL_Rect area) {
    auto* row = static_cast<Uint8*>(canvas.pixels) + area.y * canvas.pitch + area.x * sizeof(Uint32);
    for (int y = 0; y < area.h; ++y, row += canvas.pitch) std::memset(row, 0, area.w * sizeof(Uint32));
}

}  // namespace

Painter::Painter(int width, int height)
    : size_{width, height}, ownCanvas_(blankCanvas(size_)), canvas_(ownCanvas_.get()), white_(whitePixel) {}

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

    changed_ =
        std::exchange(isWholeDue_, false) ? std::vector{SDL_Rect{0, 0, canvas_->w, canvas_->h}} : changesFrom(strokes);
    for (const SDL_Rect& area : changed_) repaint(strokes, area);

    shown_ = std::move(strokes);
    cutouts_.trim();
}

void Painter::paintOn(SDL_Surface* surface) {
    // Meanwhile its own canvas would be of no use, and it is a good part of the game's memory.
    ownCanvas_ = surface ? nullptr : blankCanvas(size_);
    canvas_ = surface ? surface : ownCanvas_.get();
    isWholeDue_ = true;
}

bool Painter::isLikeCanvas(const SDL_Surface& surface) const {
    // Painting takes each row to follow the one above.
    return surface.w == size_.x && surface.h == size_.y &&
           surface.pitch == size_.x * static_cast<int>(sizeof(Uint32)) && surface.format->format == CanvasFormat;
}

void Painter::savePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(canvas_, file.c_str()) != 0) throw engine::FatalError(file, SDL_GetError());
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

    const double rotation = cutAngle(upright.w, upright.h, std::fmod(quad.rotation, 360));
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

std::vector<SDL_Rect> Painter::changesFrom(std::span<const Stroke> strokes) const {
    // Setting the common tail aside keeps the two lists in step when a stroke has come or gone.
    std::span<const Stroke> before = shown_;
    while (!before.empty() && !strokes.empty() && before.back() == strokes.back()) {
        before = before.first(before.size() - 1);
        strokes = strokes.first(strokes.size() - 1);
    }
    std::vector<SDL_Rect> bounds;
    for (std::size_t index = 0; index < std::max(before.size(), strokes.size()); ++index) {
        if (index < before.size() && index < strokes.size() && before[index] == strokes[index]) continue;
        if (index < before.size()) bounds.push_back(before[index].bounds);
        if (index < strokes.size()) bounds.push_back(strokes[index].bounds);
    }
    return grouped(bounds);
}

void Painter::repaint(std::span<const Stroke> strokes, SDL_Rect area) {
    clear(*canvas_, area);
    for (const auto& stroke : strokes) paint(stroke, area);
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
