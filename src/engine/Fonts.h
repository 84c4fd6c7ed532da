#pragma once

#include "engine/Caches.h"

namespace engine {

struct Glyph {
    Rect source;
    Point offset;  ///< From the pen, and down from the top of the line.
    double advance = 0;
};

struct Font {
    std::string name;
    Frame page;
    double lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, double> kerning;

    /// A missing glyph is reported, and takes no room.
    const Glyph& glyph(char32_t character) const;
    double kerningOf(char32_t first, char32_t second) const;
};

/// Bitmap fonts (".fnt") and character maps (".plist"), by their names among the assets.
class Fonts {
public:
    /// Throws `FatalError` when the font is missing or damaged.
    std::shared_ptr<const Font> get(std::string_view name);

private:
    ByName<std::shared_ptr<const Font>> fonts_;
};

}  // namespace engine
