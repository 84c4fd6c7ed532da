#include "desktop/Pictures.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/Errors.h"

namespace desktop {
namespace {

constexpr int PixelBytes = 4;
constexpr int Alpha = 3;  // Its byte in a pixel, in both of the formats used here.
constexpr int Opaque = 255;

using Bytes = std::span<std::uint8_t>;

Bytes bytes(const SDL_Surface& surface) {
    return {static_cast<std::uint8_t*>(surface.pixels), static_cast<std::size_t>(surface.pitch) * surface.h};
}

Owned<SDL_Surface> blank(int width, int height) {
    return own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_BGRA32));
}

Owned<SDL_Surface> stretched(SDL_Surface& surface, int width, int height) {
    auto result = blank(width, height);
    SDL_SoftStretchLinear(&surface, nullptr, result.get(), nullptr);
    return result;
}

void convertColours(Bytes pixels, auto convert) {
    for (std::uint8_t* pixel = pixels.data(); pixel != pixels.data() + pixels.size(); pixel += PixelBytes) {
        const unsigned alpha = pixel[Alpha];
        if (alpha == Opaque) continue;
        for (int channel = 0; channel < Alpha; ++channel) pixel[channel] = alpha ? convert(pixel[channel], alpha) : 0;
    }
}

void premultiply(Bytes pixels) {
    convertColours(pixels, [](unsigned value, unsigned alpha) { return (value * alpha + Opaque / 2) / Opaque; });
}

void unpremultiply(Bytes pixels) {
    convertColours(pixels, [](unsigned value, unsigned alpha) { return std::min(value, alpha) * Opaque / alpha; });
}

/// At least two pixels each way, since SDL's scaler reads outside anything narrower.
Owned<SDL_Surface> crop(const engine::Pixels& pixels, SDL_Rect part, bool mirrorAcross, bool mirrorDown) {
    auto cropped = blank(std::max(part.w, 2), std::max(part.h, 2));
    const auto pick = [](int step, int first, int count, bool mirror, int limit) {
        return std::clamp(first + std::clamp(mirror ? count - 1 - step : step, 0, count - 1), 0, limit - 1);
    };
    std::uint8_t* to = bytes(*cropped).data();
    for (int y = 0, width = cropped->w; y < cropped->h; ++y) {
        const std::uint8_t* row =
            &pixels.rgba[pick(y, part.y, part.h, mirrorDown, pixels.height) * pixels.width * PixelBytes];
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* from = row + pick(x, part.x, part.w, mirrorAcross, pixels.width) * PixelBytes;
            for (const int channel : {2, 1, 0, Alpha}) *to++ = from[channel];
        }
    }
    return cropped;
}

}  // namespace

engine::Pixels decodePicture(const std::filesystem::path& file) {
    const Owned<SDL_Surface> loaded(IMG_Load(file.c_str()));
    if (!loaded) throw engine::FatalError(file, "this picture is missing or damaged");
    const auto converted = own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const Bytes rgba = bytes(*converted);
    return {converted->w, converted->h, {rgba.begin(), rgba.end()}};
}

engine::Pixels whitePixel() {
    return {1, 1, std::vector<std::uint8_t>(PixelBytes, Opaque)};
}

void premultiply(engine::Pixels& pixels) {
    premultiply(pixels.rgba);
}

Owned<SDL_Surface> cutOut(const engine::Pixels& pixels, SDL_Rect part, int width, int height) {
    auto cutout = crop(pixels, part, width < 0, height < 0);
    width = std::abs(width);
    height = std::abs(height);
    if (cutout->w == width && cutout->h == height) return cutout;

    premultiply(bytes(*cutout));
    // Interpolation skips pixels when it shrinks to less than half, so that is done in steps.
    const auto halved = [](int length, int goal) { return length > std::max(2 * goal, 4) ? length / 2 : length; };
    while (halved(cutout->w, width) != cutout->w || halved(cutout->h, height) != cutout->h) {
        cutout = stretched(*cutout, halved(cutout->w, width), halved(cutout->h, height));
    }
    cutout = stretched(*cutout, width, height);
    unpremultiply(bytes(*cutout));
    return cutout;
}

bool isOpaque(const SDL_Surface& cutout) {
    const Bytes pixels = bytes(cutout);
    for (std::size_t index = Alpha; index < pixels.size(); index += PixelBytes) {
        if (pixels[index] != Opaque) return false;
    }
    return true;
}

}  // namespace desktop
