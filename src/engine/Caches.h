#pragma once

#include <map>
#include <set>
#include <string_view>
#include <tuple>

#include "engine/TextureArchive.h"

namespace engine {

class Dictionary;

/// A picture: a rectangle of a texture.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<const Texture> texture;  ///< None when the picture is missing.
    Rect rect;
    /// The box that its pixels fill, in its units from its lower left corner, and how round that box's corners are: 0
    /// for a rectangle, half its shorter side for a disc. An older atlas tells neither, and its frames are full.
    Rect inked;
    Corners corners;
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
    /// The shape of the frame that lies in this rectangle of a texture archive, as the frame list beside the archive
    /// gives it, even where the game cuts its pictures by rectangle: a full square for a rectangle that is no frame's.
    std::pair<Rect, Corners> shapeAt(std::string_view archive, const Rect& rect);

private:
    using Place = std::tuple<const Texture*, double, double, double, double>;

    /// Notes the shape of each frame of the list by its place in the texture, and answers with the frames.
    std::vector<SpriteFrame> addShapes(const Dictionary& atlas, const std::shared_ptr<const Texture>& texture,
                                       const std::filesystem::path& file);

    ByName<Frame> frames_;
    std::set<std::string, std::less<>> shapesRead_;
    std::map<Place, std::pair<Rect, Corners>> shapesByPlace_;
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
