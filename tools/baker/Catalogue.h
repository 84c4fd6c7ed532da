#pragma once

#include "Files.h"
#include "Image.h"

namespace baker {

struct Picture {
    enum class Home { NumberedAtlas, LoadingAtlas, FixedSheet, File };

    std::string name;
    std::string area;
    Home home = Home::NumberedAtlas;
    Rect fixedPlace;  ///< Only on the fixed sheet.
    Drawing drawing;
};

struct Glyph {
    char32_t code = 0;
    std::string text;
    Drawing drawing;  ///< A cell with the font's margin all around the line; empty for a gap.
};

struct Font {
    std::string name;
    std::string face;
    int size = 0;
    int lineHeight = 0;
    double spacing = 0;  ///< Added to every advance, to make room for an outline.
    int margin = 0;
    std::vector<Glyph> glyphs;
};

/// Consecutive characters in cells of one size.
struct CharacterMap {
    std::string name;
    std::vector<Glyph> cells;
};

/// Everything that the art folder's manifests list, ready to render.
struct Catalogue {
    explicit Catalogue(const fs::path& artFolder);

    std::vector<Picture> pictures;
    std::vector<Font> fonts;
    std::vector<CharacterMap> characterMaps;
};

/// Stands for an empty square in a text, where the game puts an icon.
constexpr char32_t IconGap = U'◆';

}  // namespace baker
