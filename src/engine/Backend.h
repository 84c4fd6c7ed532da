#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Geometry.h"

namespace engine {

/// Rows from the top, four bytes a pixel: red, green, blue and straight alpha.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// A picture in whatever form its renderer draws from.
class Texture {
public:
    Texture() { ++alive_; }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() { --alive_; }

    /// How many exist, whoever holds them.
    static int alive() { return alive_; }

private:
    static inline int alive_ = 0;
};

/// One rectangle of a frame: a part of a texture, or plain colour.
struct Quad {
    const Texture* texture = nullptr;  ///< None for plain colour.
    Rect source;                       ///< In the texture, in units from its upper left corner.
    Point centre;
    Size size;            ///< A negative width or height mirrors the picture.
    double rotation = 0;  ///< Degrees clockwise around the centre.
    Colour colour;        ///< Multiplies the texture.
    Rect clip;            ///< Nothing is drawn outside it.

    friend bool operator==(const Quad&, const Quad&) = default;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    /// The size of the picture area in pixels; only its shape matters to the game.
    virtual Size visibleSize() const = 0;
    /// Pixels to a unit of the textures that it wants, 1 or 2. It stays the same for the whole run.
    virtual int density() const = 0;
    /// Throws `FatalError` when the file is no readable picture.
    virtual Pixels decodePicture(const std::filesystem::path& file) = 0;
    /// The renderer calls `decode` when it needs the pixels: at once, or on the first draw. It may throw.
    virtual std::unique_ptr<Texture> createTexture(std::function<Pixels()> decode) = 0;
    /// Shows these quads, first at the back, on black, with the virtual screen stretched over the picture area.
    virtual void present(Size virtualScreen, std::span<const Quad> quads) = 0;
};

/// Plays sound files. One that can't be decoded is named in one line, once, and stays silent.
class Mixer {
public:
    virtual ~Mixer() = default;

    virtual void preloadEffect(const std::filesystem::path& file) = 0;
    virtual void unloadEffect(const std::filesystem::path& file) = 0;
    virtual void playEffect(const std::filesystem::path& file) = 0;
    virtual void stopEffects() = 0;
    /// Loops the file in place of any other music.
    virtual void playMusic(const std::filesystem::path& file) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
};

/// All that the engine needs of the machine. The back end in turn feeds `Engine` with time and input.
struct Backend {
    Renderer& renderer;
    Mixer& mixer;
    const Clock& clock;
    std::filesystem::path assetFolder;
    std::filesystem::path playerFolder;
    /// Tells of a fault that the game can live with, such as a missing picture, in one line.
    std::function<void(const std::string&)> report;
    /// Ends the back end's sleep between frames. It is called from any thread.
    std::function<void()> wake;
};

}  // namespace engine
