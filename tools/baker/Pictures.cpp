/*
 * Turns the catalogue's pictures into recipes: one for each picture that stays a file of its own,
 * and one for each texture that gathers several. A texture recipe first settles the layout in
 * units, by packing or from fixed places, then draws, pastes and bleeds its frames at the wanted
 * density. At density 1 a property list with the frames' places and shapes goes with the texture.
 * The recipes hold pointers and references to the pictures and options, so neither may move before
 * the bake.
 */
#include <fmt/format.h>

#include <algorithm>

#include "Packing.h"
#include "Recipes.h"
#include "Text.h"
#include "engine/TextureArchive.h"

namespace baker {
namespace {

constexpr size_t NumberedAtlases = 28;
constexpr auto LoadingAtlas = "data/res/lant";
constexpr auto FixedSheet = "data/res/sprite8";

using Frames = std::vector<const Picture*>;

std::string numberedAtlas(size_t index) {
    return fmt::format("data/res/data_plist_{}", index + 1);
}

/// Fills the numbered atlases evenly and in the catalogue's order. The game decodes an atlas when it first draws from
/// it, so a screen whose pictures stay together needs only a few.
void deal(const Frames& frames, std::map<std::string, Frames>& textures) {
    const auto pixels = [](const Picture* frame) { return frame->drawing.size.width * frame->drawing.size.height; };
    // Starts at 1 so that the index below stays under NumberedAtlases, and so that a lack of
    // pixels can't lead to a division by zero. Frames of 100 and 300 pixels make 401: the first
    // goes to index 0, the second to 100 * 28 / 401 = 6.
    size_t total = 1;
    for (const Picture* frame : frames) total += pixels(frame);
    size_t dealt = 0;
    for (const Picture* frame : frames) {
        textures[numberedAtlas(dealt * NumberedAtlases / total)].push_back(frame);
        dealt += pixels(frame);
    }
}

Packing packed(const Frames& frames) {
    std::vector<Size> sizes;
    for (const Picture* frame : frames) sizes.push_back(frame->drawing.size);
    return pack(sizes);
}

// Keeps the places that the pictures ask for, without a rim, and makes the texture just large
// enough for the furthest right and bottom edges.
Packing asFixed(const Frames& frames) {
    Packing packing{SmallestTexture, {}};
    for (const Picture* frame : frames) {
        const Rect place = packing.places.emplace_back(frame->fixedPlace);
        packing.size = {std::max(packing.size.width, place.x + place.width),
                        std::max(packing.size.height, place.y + place.height)};
    }
    return packing;
}

/// How a picture's pixels lie within it: the box that they fill, from its top left corner, and how round its corners
/// are, upper left, upper right, lower left and lower right.
struct Shape {
    Rect inked;
    std::array<double, 4> corners{};
};

// Measures in pixels and answers in units. The box is rounded down to whole units, so at density 2
// an inked width of 15 pixels becomes 7, while the radii keep their fractions. A picture without
// ink has a shape of zeros.
Shape shapeOf(const Image& picture, int density) {
    const Rect inked = picture.inked();
    if (inked.width == 0) return {};
    Shape shape{{inked.x / density, inked.y / density, inked.width / density, inked.height / density},
                picture.cropped(inked).cornerRadii()};
    for (double& radius : shape.corners) radius /= density;
    return shape;
}

/// Each frame's place, and its shape.
std::string frameList(const Frames& frames, const Packing& packing, const std::vector<Shape>& shapes) {
    std::string entries;
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto [x, y, width, height] = packing.places[i];
        const auto [inked, corners] = shapes[i];
        entries += plistEntry(frames[i]->name, fmt::format("{} {} {} {} {} {} {} {} {:.1f} {:.1f} {:.1f} {:.1f}", x, y,
                                                           width, height, inked.x, inked.y, inked.width, inked.height,
                                                           corners[0], corners[1], corners[2], corners[3]));
    }
    return plist("<key>frames</key>\n<dict>\n" + entries + "</dict>\n");
}

void writeTexture(const fs::path& path, const Image& image, const std::string& key) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(image.pixels().data());
    const engine::Pixels pixels{
        image.size().width, image.size().height, {bytes, bytes + image.pixels().size() * sizeof(Pixel)}};
    writeFile(path, engine::writeArchive(pixels, engine::parseArchiveKey(key)));
}

Recipe textureRecipe(const std::string& name, const Frames& frames, const Options& options) {
    const bool fixed = name == FixedSheet;
    const int density = options.density;
    std::vector<std::string> outputs{name + ".pvr.ccz"};
    // The list is in units, so denser bakes leave it out. It must stay last, as the recipe finds
    // it with outputs.back().
    if (density == 1) outputs.push_back(name + ".plist");
    std::string ingredients;
    for (const Picture* frame : frames) {
        // Density and texture key shape the file too, but they are among the oven's settings,
        // where a change makes every file out of date.
        ingredients +=
            fmt::format("{} {} {} {}", frame->name, frame->fixedPlace.x, frame->fixedPlace.y, frame->drawing.svg);
    }
    return {outputs, ingredients, [=, &options](const fs::path& folder) {
                const Packing packing = fixed ? asFixed(frames) : packed(frames);
                // The layout is settled before it is scaled, so it is the same at each density: x
                // 10 at density 1 is x 20 at density 2.
                Image texture(packing.size * density);
                std::vector<Shape> shapes;
                for (size_t i = 0; i < frames.size(); ++i) {
                    const Rect place = packing.places[i] * density;
                    const Image picture(frames[i]->drawing, density);
                    texture.paste(picture, place.x, place.y, fixed ? 0 : PackingRim * density);
                    shapes.push_back(shapeOf(picture, density));
                }
                texture.bleed();
                writeTexture(folder / outputs.front(), texture, options.textureKey);
                if (density == 1) writeFile(folder / outputs.back(), frameList(frames, packing, shapes));
            }};
}

Recipe fileRecipe(const Picture& picture, int density) {
    return {{picture.name}, picture.drawing.svg, [&picture, density](const fs::path& folder) {
                Image image(picture.drawing, density);
                image.bleed();
                writeFile(folder / picture.name, image.png());
            }};
}

}  // namespace

std::vector<Recipe> pictureRecipes(const std::vector<Picture>& pictures, const Options& options) {
    // Each texture is entered before any picture is, so one without pictures still gets its
    // recipe, and is baked from SmallestTexture.
    std::map<std::string, Frames> textures{{LoadingAtlas, {}}, {FixedSheet, {}}};
    for (size_t i = 0; i < NumberedAtlases; ++i) textures[numberedAtlas(i)] = {};

    std::vector<Recipe> recipes;
    Frames numbered;
    for (const Picture& picture : pictures) {
        switch (picture.home) {
            case Picture::Home::File: recipes.push_back(fileRecipe(picture, options.density)); break;
            case Picture::Home::LoadingAtlas: textures[LoadingAtlas].push_back(&picture); break;
            case Picture::Home::FixedSheet: textures[FixedSheet].push_back(&picture); break;
            case Picture::Home::NumberedAtlas: numbered.push_back(&picture); break;
        }
    }
    // Waits until the loop is over, since dealing evenly needs the pixels of all numbered pictures
    // together.
    deal(numbered, textures);
    for (const auto& [name, frames] : textures) recipes.push_back(textureRecipe(name, frames, options));
    return recipes;
}

}  // namespace baker
