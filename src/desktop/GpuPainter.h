/*
 * Declares a renderer that reports a fixed visible size and a density chosen at construction,
 * while the window's real size matters only in `present`.
 */
#pragma once

#include "desktop/Sdl.h"
#include "engine/Backend.h"

namespace desktop {

/// Draws frames with the graphics card, letterboxed, at the window's own resolution.
class GpuPainter final : public engine::Renderer {
public:
    explicit GpuPainter(Owned<SDL_Renderer> renderer);

    engine::Size visibleSize() const override;
    int density() const override { return density_; }
    engine::Pixels decodePicture(const std::filesystem::path& file) override;
    std::unique_ptr<engine::Texture> createTexture(std::function<engine::Pixels()> decode) override;
    void present(engine::Size virtualScreen, std::span<const engine::Quad> quads) override;

private:
    SDL_Rect pictureArea() const;

    // Stays first: `density_` is computed from it, and `white_` must be destroyed before it.
    Owned<SDL_Renderer> renderer_;
    int density_;
    std::unique_ptr<engine::Texture> white_;
};

}  // namespace desktop
