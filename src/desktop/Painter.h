#pragma once

#include "desktop/Cutouts.h"
#include "desktop/Projection.h"

namespace desktop {

/// Draws frames on a canvas in main memory, repainting only what has changed. It needs no window and no video driver.
class Painter : public engine::Renderer {
public:
    explicit Painter(int width = PictureWidth, int height = PictureHeight);

    engine::Size visibleSize() const override { return {size_.x, size_.y}; }
    int density() const override { return 1; }
    engine::Pixels decodePicture(const std::filesystem::path& file) override;
    std::unique_ptr<engine::Texture> createTexture(std::function<engine::Pixels()> decode) override;
    void present(engine::Size virtualScreen, std::span<const engine::Quad> quads) override;

    /// The frame last presented.
    SDL_Surface& canvas() const { return *canvas_; }
    /// What presenting it repainted, in a few rectangles of the canvas that may overlap. Elsewhere the frame
    /// before still stands.
    std::span<const SDL_Rect> changedAreas() const { return changed_; }
    /// Throws `FatalError` when the file can't be written.
    void savePng(const std::filesystem::path& file) const;
    const Cutouts& cutouts() const { return cutouts_; }

protected:
    /// From now on paints straight onto `surface`, which is of the canvas's size and format, or onto a canvas of its
    /// own again when there is none. Nothing there is known, so the next frame is painted whole.
    void paintOn(SDL_Surface* surface);
    /// Whether `paintOn` takes it.
    bool isLikeCanvas(const SDL_Surface& surface) const;

private:
    /// A quad in whole pixels of the canvas.
    struct Stroke {
        Cutout cutout;     ///< None for plain colour.
        SDL_Point corner;  ///< Of the cutout.
        SDL_Rect bounds;   ///< What it covers, within its clip.
        engine::Colour colour;

        bool operator==(const Stroke& other) const;
    };

    void plan(const engine::Quad& quad, engine::Size virtualScreen, std::vector<Stroke>& strokes);
    std::vector<SDL_Rect> changesFrom(std::span<const Stroke> strokes) const;
    void repaint(std::span<const Stroke> strokes, SDL_Rect area);
    void paint(const Stroke& stroke, SDL_Rect area);

    SDL_Point size_;
    Owned<SDL_Surface> ownCanvas_;  ///< None while it paints on another.
    SDL_Surface* canvas_;           ///< Its own, or one that it has been lent.
    bool isWholeDue_ = false;
    Cutouts cutouts_;
    Sheet white_;
    std::vector<Stroke> shown_;
    std::vector<SDL_Rect> changed_;
};

}  // namespace desktop
