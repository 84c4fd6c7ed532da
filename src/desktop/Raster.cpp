#include "desktop/Raster.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

namespace desktop::raster {
namespace {

/// Factors and fractions are in 256ths.
constexpr Uint32 Whole = 256;
constexpr int AlphaShift = 24;

/// Four pixels, which the processor works on at once.
using Batch [[gnu::vector_size(16)]] = Uint32;
constexpr int BatchSize = 4;

Uint32* at(const SDL_Surface& surface, int x, int y) {
    return static_cast<Uint32*>(surface.pixels) + y * surface.w + x;
}

Owned<SDL_Surface> blank(int width, int height) {
    return own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_ARGB8888));
}

Uint32 premultiplied(engine::Colour colour) {
    const auto scaled = [&](Uint32 value) { return value * (colour.alpha + 1) / Whole; };
    return Uint32{colour.alpha} << AlphaShift | scaled(colour.red) << 16 | scaled(colour.green) << 8 |
           scaled(colour.blue);
}

/// Blue and red times the halves of `even`, green and alpha times those of `odd`. Every other byte is masked out, to
/// give each product room.
Batch scaled(Batch pixels, Batch even, Batch odd) {
    using Halves [[gnu::vector_size(16)]] = Uint16;
    const auto channels = std::bit_cast<Halves>(pixels);
    return std::bit_cast<Batch>((channels & 0xff) * std::bit_cast<Halves>(even) >> 8 |
                                ((channels >> 8) * std::bit_cast<Halves>(odd) & 0xff00));
}

/// Every channel times its pixel's factor.
Batch scaled(Batch pixels, Batch factors) {
    factors |= factors << 16;
    return scaled(pixels, factors, factors);
}

/// From a sheet's bytes to a surface's pixels.
Batch premultiplied(Batch rgba, engine::Colour tint) {
    const Batch rgb = (rgba & 0xff) << 16 | (rgba & 0xff00) | (rgba >> 16 & 0xff);
    const Batch tinted = scaled(rgb, Batch{} + ((tint.red + 1u) << 16 | (tint.blue + 1u)), Batch{} + (tint.green + 1u));
    const Batch alpha = rgba >> AlphaShift;
    return scaled(tinted, alpha + 1) | alpha << AlphaShift;
}

Uint32 mixed(Uint32 first, Uint32 second, Uint32 fraction) {
    constexpr Uint32 EveryOther = 0x00ff00ff;
    const auto mix = [&](int shift) {
        return (first >> shift & EveryOther) * (Whole - fraction) + (second >> shift & EveryOther) * fraction;
    };
    return (mix(0) >> 8 & EveryOther) | (mix(8) & ~EveryOther);
}

Batch load(const void* pixels, int count) {
    Batch batch{};
    std::memcpy(&batch, pixels, count * sizeof(Uint32));
    return batch;
}

void store(Uint32* pixels, Batch batch, int count) {
    std::memcpy(pixels, &batch, count * sizeof(Uint32));
}

/// Calls `work(x, count)` for whole batches, and then for each pixel that is left.
void inBatches(int x, int end, auto work) {
    for (; x + BatchSize <= end; x += BatchSize) work(x, BatchSize);
    for (; x < end; ++x) work(x, 1);
}

/// `source(x, y, count)` gives the pixels to lay over that place of the canvas.
void cover(SDL_Surface& canvas, SDL_Rect area, auto source) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        inBatches(area.x, area.x + area.w, [&, row = at(canvas, 0, y)](int x, int count) {
            const Batch top = source(x, y, count);
            store(row + x, top + scaled(load(row + x, count), Whole - (top >> AlphaShift)), count);
        });
    }
}

/// At least two pixels each way, since SDL's scaler reads outside anything narrower.
Owned<SDL_Surface> cropped(const engine::Pixels& pixels, SDL_Rect part, bool mirrorAcross, bool mirrorDown,
                           engine::Colour tint) {
    auto result = blank(std::max(part.w, 2), std::max(part.h, 2));
    const auto pick = [](int step, int first, int count, bool mirror, int limit) {
        return std::clamp(first + std::clamp(mirror ? count - 1 - step : step, 0, count - 1), 0, limit - 1);
    };
    // Where in a row each pixel starts, up to the end of the last batch.
    std::vector<int> offsets(result->w + BatchSize);
    for (int x = 0; int& offset : offsets)
        offset = pick(x++, part.x, part.w, mirrorAcross, pixels.width) * sizeof(Uint32);

    for (int y = 0; y < result->h; ++y) {
        const Uint8* row =
            &pixels.rgba[pick(y, part.y, part.h, mirrorDown, pixels.height) * pixels.width * sizeof(Uint32)];
        const auto pixel = [row, offset = offsets.data()](int x) { return load(row + offset[x], 1)[0]; };
        inBatches(0, result->w, [&, to = at(*result, 0, y)](int x, int count) {
            store(to + x, premultiplied(Batch{pixel(x), pixel(x + 1), pixel(x + 2), pixel(x + 3)}, tint), count);
        });
    }
    return result;
}

Owned<SDL_Surface> stretched(Owned<SDL_Surface> picture, int width, int height) {
    if (picture->w == width && picture->h == height) return picture;
    auto result = blank(width, height);
    SDL_SoftStretchLinear(picture.get(), nullptr, result.get(), nullptr);
    return result;
}

/// Per channel, `second` is mixed into `first` by each pixel's fraction. The lanes hold two channels each, with room
/// for their products.
Batch mixed(Batch first, Batch second, Batch fraction) {
    using Halves [[gnu::vector_size(16)]] = Uint16;
    const auto inBothHalves = [](Batch factors) { return std::bit_cast<Halves>(factors | factors << 16); };
    const Halves share = inBothHalves(fraction);
    const Halves rest = inBothHalves(Whole - fraction);
    const auto one = std::bit_cast<Halves>(first);
    const auto other = std::bit_cast<Halves>(second);
    const Halves even = ((one & 0xff) * rest + (other & 0xff) * share) >> 8;
    const Halves odd = ((one >> 8) * rest + (other >> 8) * share) & 0xff00;
    return std::bit_cast<Batch>(even | odd);
}

/// The picture between its pixels; it is transparent all around.
Uint32 sample(const SDL_Surface& picture, engine::Point point) {
    if (point.x <= -1 || point.y <= -1 || point.x >= picture.w || point.y >= picture.h) return 0;
    const auto across = static_cast<Uint32>((point.x + 1) * Whole);
    const auto down = static_cast<Uint32>((point.y + 1) * Whole);
    const int right = across / Whole;
    const int below = down / Whole;
    const auto pixel = [&](int x, int y) {
        return x < 0 || y < 0 || x >= picture.w || y >= picture.h ? 0 : *at(picture, x, y);
    };
    const auto inRow = [&](int y) { return mixed(pixel(right - 1, y), pixel(right, y), across % Whole); };
    return mixed(inRow(below - 1), inRow(below), down % Whole);
}

/// Just as `sample` for four points at once, or nothing if any of them mixes a pixel from beyond the picture's edges.
std::optional<Batch> sampleInside(const SDL_Surface& picture, std::span<const engine::Point, BatchSize> points) {
    const auto isInside = [&](int right, int below) {
        return right >= 1 && below >= 1 && right < picture.w && below < picture.h;
    };
    std::array<int, BatchSize> across, down;
    bool inside = true;
    for (int index = 0; index < BatchSize; ++index) {
        across[index] = static_cast<int>((points[index].x + 1) * Whole);
        down[index] = static_cast<int>((points[index].y + 1) * Whole);
        inside = inside && isInside(across[index] / int{Whole}, down[index] / int{Whole});
    }
    if (!inside) return std::nullopt;

    Batch upperLeft, upperRight, lowerLeft, lowerRight;
    for (int index = 0; index < BatchSize; ++index) {
        const Uint32* upper = at(picture, across[index] / int{Whole} - 1, down[index] / int{Whole} - 1);
        upperLeft[index] = upper[0];
        upperRight[index] = upper[1];
        lowerLeft[index] = upper[picture.w];
        lowerRight[index] = upper[picture.w + 1];
    }
    const auto fraction = [](const std::array<int, BatchSize>& place) { return std::bit_cast<Batch>(place) % Whole; };
    return mixed(mixed(upperLeft, upperRight, fraction(across)), mixed(lowerLeft, lowerRight, fraction(across)),
                 fraction(down));
}

engine::Point direction(double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

Owned<SDL_Surface> cutOut(const engine::Pixels& pixels, SDL_Rect part, int width, int height, engine::Colour tint) {
    auto picture = cropped(pixels, part, width < 0, height < 0, tint);
    // Interpolation skips pixels when it shrinks to less than half, so that is done in steps.
    const auto halved = [](int length, int goal) {
        return length > std::max(2 * std::abs(goal), 4) ? length / 2 : length;
    };
    while (true) {
        const SDL_Point step{halved(picture->w, width), halved(picture->h, height)};
        if (step.x == picture->w && step.y == picture->h) break;
        picture = stretched(std::move(picture), step.x, step.y);
    }
    return stretched(std::move(picture), std::abs(width), std::abs(height));
}

SDL_Point turningMargin(int width, int height, double degrees) {
    if (degrees == 0) return {0, 0};
    const engine::Point way = direction(degrees);
    const auto margin = [&](int along, int athwart) {
        return static_cast<int>(std::ceil((along * std::abs(way.x) + athwart * std::abs(way.y) - along) / 2)) + 1;
    };
    return {margin(width, height), margin(height, width)};
}

Owned<SDL_Surface> turned(const SDL_Surface& picture, double degrees) {
    const SDL_Point margin = turningMargin(picture.w, picture.h, degrees);
    auto result = blank(picture.w + 2 * margin.x, picture.h + 2 * margin.y);
    const auto middle = [](const SDL_Surface& surface) { return engine::Point(surface.w - 1, surface.h - 1) * 0.5; };
    const engine::Point across = direction(-degrees);
    const engine::Point down(-across.y, across.x);
    const engine::Point corner = middle(picture) - across * middle(*result).x - down * middle(*result).y;
    // Where each column starts, up to the end of the last batch. A pixel's place is this plus its row's part.
    std::vector<engine::Point> columns(result->w + BatchSize);
    for (int x = 0; x < std::ssize(columns); ++x) columns[x] = corner + across * x;

    for (int y = 0; y < result->h; ++y) {
        inBatches(0, result->w, [&, row = at(*result, 0, y), along = down * y](int x, int count) {
            std::array<engine::Point, BatchSize> points;
            for (int index = 0; index < BatchSize; ++index) points[index] = columns[x + index] + along;
            const auto inside = count == BatchSize ? sampleInside(picture, points) : std::nullopt;
            if (inside) {
                store(row + x, *inside, count);
            } else {
                for (int index = 0; index < count; ++index) row[x + index] = sample(picture, points[index]);
            }
        });
    }
    return result;
}

void fill(SDL_Surface& canvas, SDL_Rect area, engine::Colour colour) {
    cover(canvas, area, [batch = Batch{} + premultiplied(colour)](int, int, int) { return batch; });
}

void blend(SDL_Surface& canvas, SDL_Rect area, const SDL_Surface& picture, SDL_Point corner, Uint8 opacity) {
    cover(canvas, area, [picture, corner, factors = Batch{} + (opacity + 1u)](int x, int y, int count) {
        return scaled(load(at(picture, x - corner.x, y - corner.y), count), factors);
    });
}

}  // namespace desktop::raster
