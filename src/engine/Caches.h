#pragma once

#include <map>
#include <string_view>

#include "engine/TextureArchive.h"

namespace engine {

/// A picture: a rectangle of a texture.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<const Texture> texture;  ///< None when the picture is missing.
    Rect rect;
};
using Frame = std::shared_ptr<const SpriteFrame>;

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

/// The largest measure that a data file may give.
constexpr int LargestMeasure = 8192;

/// Textures by their names among the assets. A file that can't be decoded throws `FatalError`.
class TextureCache {
public:
    explicit TextureCache(Renderer& renderer) : renderer_(renderer) {}

    void setArchiveKey(const ArchiveKey& key) { archiveKey_ = key; }
    std::shared_ptr<const Texture> archive(std::string_view name);
    /// The whole of a PNG file.
    Frame picture(std::string_view name);
    /// Lets go of the picture files that nothing shows.
    void removeUnused();

private:
    std::filesystem::path fileOf(std::string_view name) const;

    Renderer& renderer_;
    ArchiveKey archiveKey_{};
    ByName<std::shared_ptr<const Texture>> archives_;
    ByName<Frame> pictures_;
};

/// The pictures of the atlases, by name.
class FrameCache {
public:
    /// Throws `FatalError` when either file is missing or damaged.
    void addAtlas(std::string_view propertyList, std::string_view archive);
    /// An atlas frame, or else the picture file of that name. A missing one is reported and shows nothing.
    Frame get(std::string_view name) const;

private:
    ByName<Frame> frames_;
};

struct Animation {
    std::vector<Frame> frames;
    Seconds perFrame{};
};

class AnimationCache {
public:
    void add(std::string name, Animation animation) { animations_[std::move(name)] = std::move(animation); }
    /// Null when there is none of that name.
    const Animation* find(std::string_view name) const;
    void remove(const std::string& name) { animations_.erase(name); }
    void clear() { animations_.clear(); }

private:
    ByName<Animation> animations_;
};

}  // namespace engine
