#pragma once

#include <array>
#include <map>

#include "desktop/Sdl.h"
#include "engine/Backend.h"

namespace desktop {

/// A texture in main memory, decoded when it is first drawn.
class Sheet final : public engine::Texture {
public:
    explicit Sheet(std::function<engine::Pixels()> decode) : decode_(std::move(decode)) {}

    const engine::Pixels& pixels() const;
    /// Unlike its address, this is never used again.
    int id() const { return id_; }

private:
    static inline int nextId_ = 0;

    int id_ = nextId_++;
    std::function<engine::Pixels()> decode_;
    mutable engine::Pixels pixels_;
};

/// A part of a sheet at just the size at which it is shown.
struct Cutout {
    Owned<SDL_Texture> texture;
    int area = 0;
    bool opaque = false;
};

/// The cutouts in use and some recent ones. With them a picture is scaled once, not in every frame, and drawing it is
/// a plain blit, the only kind that SDL's software renderer clips exactly.
class Cutouts {
public:
    explicit Cutouts(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// A negative width or height mirrors the part.
    std::shared_ptr<const Cutout> get(const Sheet& sheet, SDL_Rect part, int width, int height);
    /// Drops the cutouts that nobody holds, once they take up too much room.
    void trim();

private:
    SDL_Renderer& renderer_;
    std::map<std::array<int, 7>, std::shared_ptr<const Cutout>> cutouts_;
};

}  // namespace desktop
