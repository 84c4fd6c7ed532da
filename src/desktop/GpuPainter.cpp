/*
 * Draws each frame as textured triangles through SDL's renderer. `present` takes the quads in
 * order, later ones on top, maps them from the virtual screen to the letterboxed picture and hands
 * them to `draw`. Pixels are decoded and uploaded only when a texture is first drawn. Colours are
 * premultiplied by alpha everywhere, in textures and vertices alike, and the blend mode set at
 * upload relies on that.
 */
#include "desktop/GpuPainter.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "desktop/Pictures.h"
#include "desktop/Projection.h"

namespace desktop {
namespace {

using engine::Point;

/// Enlarged by more than this, plain textures look soft enough to be worth four times the memory.
constexpr double DenseScale = 1.15;

/// Only such colours can be interpolated without a fringe around their shapes.
SDL_Color premultiplied(engine::Colour colour) {
    // Rounds down: red 200 at alpha 128 gives 200 * 128 / 255 = 100.
    const auto scaled = [&](int value) { return static_cast<Uint8>(value * colour.alpha / SDL_ALPHA_OPAQUE); };
    return {scaled(colour.red), scaled(colour.green), scaled(colour.blue), colour.alpha};
}

void premultiply(engine::Pixels& pixels) {
    for (auto pixel = pixels.rgba.begin(); pixel != pixels.rgba.end(); pixel += sizeof(SDL_Color)) {
        const SDL_Color colour = premultiplied({pixel[0], pixel[1], pixel[2], pixel[3]});
        // The fourth byte, alpha, stays as it is.
        std::ranges::copy(std::array{colour.r, colour.g, colour.b}, pixel);
    }
}

/// A texture on the graphics card, sent there when it is first drawn.
class GpuTexture final : public engine::Texture {
public:
    explicit GpuTexture(std::function<engine::Pixels()> decode) : decode_(std::move(decode)) {}

    // The texture belongs to the renderer of the first call; later calls return it whatever they
    // pass.
    SDL_Texture* on(SDL_Renderer* renderer) const {
        if (!texture_) upload(renderer);
        return texture_.get();
    }

private:
    void upload(SDL_Renderer* renderer) const {
        engine::Pixels pixels = decode_();
        premultiply(pixels);
        texture_ = own(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height));
        SDL_UpdateTexture(texture_.get(), nullptr, pixels.rgba.data(), pixels.width * 4);
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
        // The source already carries its alpha, so it is added whole, over what its alpha leaves
        // of the pixels beneath.
        constexpr auto Kept = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        SDL_SetTextureBlendMode(texture_.get(),
                                SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, Kept, SDL_BLENDOPERATION_ADD,
                                                           SDL_BLENDFACTOR_ONE, Kept, SDL_BLENDOPERATION_ADD));
    }

    std::function<engine::Pixels()> decode_;
    // Mutable because quads are drawn through const textures, and the first drawing fills this in.
    mutable Owned<SDL_Texture> texture_;
};

SDL_FPoint single(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

void draw(SDL_Renderer* renderer, SDL_Texture* texture, const engine::Rect& texels, const engine::Quad& quad,
          const Projection& onWindow) {
    static constexpr std::array<Point, 4> Corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    static constexpr std::array Triangles{0, 1, 2, 0, 2, 3};

    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const double angle = quad.rotation * std::numbers::pi / 180;
    // Virtual y runs up, so these signs turn a quad clockwise as its rotation grows: at 90 degrees
    // `across` points down and `down` points left. A negative width or height mirrors it.
    const Point across = Point(std::cos(angle), -std::sin(angle)) * quad.size.width;
    const Point down = Point(-std::sin(angle), -std::cos(angle)) * quad.size.height;

    std::array<SDL_Vertex, Corners.size()> vertices;
    std::ranges::transform(Corners, vertices.begin(), [&](Point corner) {
        // Stopping half a texel short keeps the neighbours in an atlas out, and seams from between tiles.
        const Point texel = texels.grown(-0.5).point(corner.x, corner.y);
        const Point place = quad.centre + across * (corner.x - 0.5) + down * (corner.y - 0.5);
        return SDL_Vertex{single(onWindow(place)), premultiplied(quad.colour),
                          single({texel.x / width, texel.y / height})};
    });
    SDL_RenderGeometry(renderer, texture, vertices.data(), vertices.size(), Triangles.data(), Triangles.size());
}

}  // namespace

// Density is settled here once, from the output's size at that moment: a picture 1920 pixels high
// exceeds 1280 * 1.15 = 1472 and gets 2. Resizing the window later doesn't change it.
GpuPainter::GpuPainter(Owned<SDL_Renderer> renderer)
    : renderer_(std::move(renderer)),
      density_(pictureArea().h > PictureHeight * DenseScale ? 2 : 1),
      white_(std::make_unique<GpuTexture>(whitePixel)) {}

engine::Size GpuPainter::visibleSize() const {
    return {PictureWidth, PictureHeight};
}

engine::Pixels GpuPainter::decodePicture(const std::filesystem::path& file) {
    return desktop::decodePicture(file);
}

std::unique_ptr<engine::Texture> GpuPainter::createTexture(std::function<engine::Pixels()> decode) {
    return std::make_unique<GpuTexture>(std::move(decode));
}

void GpuPainter::present(engine::Size virtualScreen, std::span<const engine::Quad> quads) {
    SDL_Renderer* renderer = renderer_.get();
    // Made afresh for each frame, so that it follows the window's size.
    const Projection onWindow(virtualScreen, pictureArea());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clearing ignores the clip left by the previous frame, so the bars beside the picture turn
    // black too.
    SDL_RenderClear(renderer);
    for (const auto& quad : quads) {
        const SDL_Rect clip = onWindow.clip(quad.clip);
        // Leaving before `on` also spares decoding a texture that wouldn't show.
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(renderer, &clip);
        // The cast requires every quad's texture to come from `createTexture`.
        const auto& texture = static_cast<const GpuTexture&>(quad.texture ? *quad.texture : *white_);
        const auto& [x, y, width, height] = quad.source;
        // Sources are given at density 1: at density 2, x 10 and width 32 become 20 and 64. The
        // white texture is a single texel at either density.
        const engine::Rect texels(x * density_, y * density_, width * density_, height * density_);
        draw(renderer, texture.on(renderer), quad.texture ? texels : engine::Rect(0, 0, 1, 1), quad, onWindow);
    }
    SDL_RenderPresent(renderer);
}

SDL_Rect GpuPainter::pictureArea() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    // An output of 1920 by 1080 gives an area 608 wide and 1080 high, starting at x 656.
    return letterbox(width, height);
}

}  // namespace desktop
