#pragma once

#include <array>
#include <list>
#include <map>

#include "desktop/Sdl.h"
#include "engine/Backend.h"

namespace desktop {

/// A texture that is decoded only while something is being cut out of it.
class Sheet final : public engine::Texture {
public:
    explicit Sheet(std::function<engine::Pixels()> decode) : decode_(std::move(decode)) {}

    engine::Pixels decode() const { return decode_(); }
    /// Unlike its address, this is never used again.
    int id() const { return id_; }

private:
    static inline int nextId_ = 0;

    int id_ = nextId_++;
    std::function<engine::Pixels()> decode_;
};

/// A part of a sheet just as it is shown, but for its opacity.
using Cutout = std::shared_ptr<const SDL_Surface>;

/// The angle at which a picture of that size is cut out and drawn: the nearest on a grid so fine that no pixel of the
/// picture lands more than a third of a pixel from where the exact angle puts it. A wobble then comes back to the
/// same few angles, and so to the same cutouts, instead of needing a new one in every frame.
double cutAngle(int width, int height, double degrees);

/// The cutouts in use and some recent ones, so that a picture is scaled and turned once, not in every frame.
class Cutouts {
public:
    /// A negative width or height mirrors the part.
    Cutout get(const Sheet& sheet, SDL_Rect part, int width, int height, double rotation, engine::Colour tint);
    /// Ends a frame. Drops the cutouts that nobody holds and the sheets, longest unused first, once they take up too
    /// much room.
    void trim();

    /// What it keeps, for a look from outside: the benchmarks weigh the rest of memory without it.
    struct Holdings {
        std::size_t cutouts = 0;
        std::size_t sheets = 0;
        std::size_t bytes = 0;  ///< of the pixels of both
    };
    Holdings holdings() const;

private:
    struct Decoded {
        int sheetId;
        engine::Pixels pixels;
    };
    struct Kept {
        Cutout cutout;
        int lastFrame;  ///< In which it was asked for.
    };

    const engine::Pixels& pixelsOf(const Sheet& sheet);
    void trimCutouts();
    void trimSheets();

    std::list<Decoded> decoded_;  ///< The one last used is first.
    std::map<std::pair<std::array<int, 10>, double>, Kept> cutouts_;
    int frame_ = 0;
};

}  // namespace desktop
