/*
 * Keeps textures, atlas frames and animations by name. Adding an atlas reads its property list,
 * makes frames over the archive's shared texture, and notes each frame's shape by texture and
 * rectangle. A lookup by name tries these frames before a picture file, while a lookup by
 * rectangle may first read the list beside the archive. Textures get a function that decodes them,
 * so a damaged picture may throw only on its first draw.
 */
#include "engine/Caches.h"

#include <fstream>
#include <sstream>

#include "engine/Dictionary.h"
#include "engine/Errors.h"
#include "engine/Files.h"
#include "engine/Services.h"

namespace engine {
namespace {

constexpr std::string_view DenseFolder = "2x/";
constexpr std::string_view FramePrefix = "frames/";
constexpr std::string_view ArchiveSuffix = ".pvr.ccz";
/// Layouts divide by the sizes of pictures, so a missing one has a size too.
constexpr Rect MissingPicture(0, 0, 64, 64);

bool isSide(long length) {
    return length >= 1 && length <= LargestMeasure;
}

// A PNG holds its width at byte 16 and its height at byte 20, high byte first: 0, 0, 1, 64 reads
// as 320. A missing file leaves zeros, which the size check refuses.
Size sizeInPngHeader(const std::filesystem::path& file) {
    std::array<unsigned char, 24> header{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size());
    const auto numberAt = [&](std::size_t at) {
        return long{header[at]} << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    const long width = numberAt(16);
    const long height = numberAt(20);
    if (!isSide(width) || !isSide(height)) throw FatalError(file, "is missing or is not a picture");
    return {width, height};
}

/// Its place in the texture, and the shape of what it shows, which an older atlas doesn't tell.
SpriteFrame parseFrame(std::string name, const std::string& numbers, const std::filesystem::path& file) {
    std::istringstream in(numbers);
    long x = 0, y = 0, width = 0, height = 0;
    in >> x >> y >> width >> height;
    // A failed read leaves zero, so a text of fewer than four numbers has no height and is refused
    // here.
    if (std::min(x, y) < 0 || std::max(x, y) > LargestMeasure || !isSide(width) || !isSide(height)) {
        throw FatalError(file, "is damaged (a frame has no proper rectangle)");
    }
    const Rect whole(0, 0, width, height);
    long left = 0, top = 0, across = 0, down = 0;
    Corners corners;
    // Fewer than eight further numbers count as no shape at all.
    if (!(in >> left >> top >> across >> down >> corners.upperLeft >> corners.upperRight >> corners.lowerLeft >>
          corners.lowerRight)) {
        return {std::move(name), nullptr, Rect(x, y, width, height), whole, {}};
    }
    // From its top left corner in the atlas; from the lower left here.
    const Rect inked(left, height - top - down, across, down);
    // A box of 30 by 20 allows radii up to 10, so neighbouring corners can't overlap. A negative
    // side gives a negative limit, which no radius meets.
    const auto fits = [most = std::min(across, down) / 2.0](double radius) { return radius >= 0 && radius <= most; };
    if (inked.intersection(whole) != inked || !fits(corners.upperLeft) || !fits(corners.upperRight) ||
        !fits(corners.lowerLeft) || !fits(corners.lowerRight)) {
        throw FatalError(file, "is damaged (a frame's shape doesn't fit it)");
    }
    return {std::move(name), nullptr, Rect(x, y, width, height), inked, corners};
}

}  // namespace

std::filesystem::path TextureCache::fileOf(std::string_view name) const {
    // The joined string is a temporary that lives until `assetPath` returns, so a view of it holds
    // long enough.
    return assetPath(renderer_.density() > 1 ? std::string(DenseFolder).append(name) : name);
}

std::shared_ptr<const Texture> TextureCache::archive(std::string_view name) {
    // A new name gets a null entry first. If creating the texture throws, the entry stays null and
    // the next call tries again.
    auto& texture = archives_[std::string(name)];
    if (!texture) {
        // Path and key are copied because decoding may come later; a key set afterwards doesn't
        // reach this texture.
        texture = renderer_.createTexture(
            [file = fileOf(name), key = archiveKey_] { return readArchive(readFile(file), key, file); });
    }
    return texture;
}

Frame TextureCache::picture(std::string_view name) {
    if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
    // Measured on the plain file even when the dense one is drawn, so the size stays in units at
    // either density.
    const Rect whole({}, sizeInPngHeader(assetPath(name)));
    auto texture = renderer_.createTexture([this, file = fileOf(name)] { return renderer_.decodePicture(file); });
    return pictures_[std::string(name)] =
               std::make_shared<SpriteFrame>(SpriteFrame{std::string(name), std::move(texture), whole, whole});
}

void TextureCache::removeUnused() {
    // A count of 1 means that only this map still holds the frame. Archives stay, and `FrameCache`
    // relies on that: it knows places by the texture's bare address.
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void FrameCache::addAtlas(std::string_view propertyList, std::string_view archive) {
    const auto file = assetPath(propertyList);
    const Dictionary atlas = Dictionary::load(file);
    const auto texture = textureCache().archive(archive);
    for (SpriteFrame& frame : addShapes(atlas, texture, file)) {
        frame.texture = texture;
        // Copied first, because the move below empties the frame's name before the map would look
        // it up.
        const std::string name = frame.name;
        frames_[name] = std::make_shared<SpriteFrame>(std::move(frame));
    }
    shapesRead_.emplace(archive);
}

std::vector<SpriteFrame> FrameCache::addShapes(const Dictionary& atlas, const std::shared_ptr<const Texture>& texture,
                                               const std::filesystem::path& file) {
    std::vector<SpriteFrame> frames;
    for (const auto& [key, numbers] : atlas.entries()) {
        if (!key.starts_with(FramePrefix)) continue;
        const SpriteFrame& frame = frames.emplace_back(parseFrame(key.substr(FramePrefix.size()), numbers, file));
        const Rect& rect = frame.rect;
        shapesByPlace_[{texture.get(), rect.x, rect.y, rect.width, rect.height}] = {frame.inked, frame.corners};
    }
    return frames;
}

Frame FrameCache::get(std::string_view name) const {
    if (const auto known = frames_.find(name); known != frames_.end()) return known->second;
    if (std::error_code ignored; is_regular_file(assetPath(name), ignored)) return textureCache().picture(name);
    report(assetPath(name).string() + ": this picture is missing, as a file and from the atlases");
    return std::make_shared<SpriteFrame>(SpriteFrame{std::string(name), nullptr, MissingPicture, {}});
}

std::pair<Rect, Corners> FrameCache::shapeAt(std::string_view archive, const Rect& rect) {
    const auto texture = textureCache().archive(archive);
    // The archive is marked before its list is sought, so a list that is absent or damaged isn't
    // tried again.
    if (shapesRead_.emplace(archive).second && archive.ends_with(ArchiveSuffix)) {
        const std::string stem(archive.substr(0, archive.size() - ArchiveSuffix.size()));
        const auto file = assetPath(stem + ".plist");
        if (std::error_code ignored; is_regular_file(file, ignored)) addShapes(Dictionary::load(file), texture, file);
    }
    const auto known = shapesByPlace_.find({texture.get(), rect.x, rect.y, rect.width, rect.height});
    return known == shapesByPlace_.end() ? std::pair(Rect({}, rect.size()), Corners{}) : known->second;
}

// The pointer leads into the map: adding other names keeps it valid, removing this one ends it.
const Animation* AnimationCache::find(std::string_view name) const {
    const auto known = animations_.find(name);
    return known == animations_.end() ? nullptr : &known->second;
}

}  // namespace engine
