/*
 * Reads two kinds of font file into the same `Font` and keeps each for later requests.
 * `Fonts::get` chooses the reader by the end of the name, and both readers fetch the picture
 * through `loadPage`. Malformed data throws on the way, so a font enters the cache only once it
 * has been read to the end.
 */
#include "engine/Fonts.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/Dictionary.h"
#include "engine/Errors.h"
#include "engine/Files.h"
#include "engine/Services.h"

namespace engine {
namespace {

constexpr int LastCharacter = 0x10FFFF;

[[noreturn]] void damaged(const Font& font, std::string_view what) {
    throw FatalError(assetPath(font.name), fmt::format("is damaged (no proper {})", what));
}

/// A line of a font file: a word, then fields like "x=12".
struct Line {
    const Font& font;
    std::string_view text;

    // The space before and the "=" after the name keep "x" from matching inside "xoffset=". In
    // "glyph id=65 x=12 y=0", `field("x")` finds " x=", skips those three characters and cuts at
    // the next space, which leaves "12".
    std::string_view field(std::string_view name) const {
        const auto at = text.find(std::string(" ").append(name).append("="));
        if (at == std::string_view::npos) damaged(font, name);
        const auto value = text.substr(at + name.size() + 2);
        return value.substr(0, value.find(' '));
    }

    int number(std::string_view name, int least = -LargestMeasure, int most = LargestMeasure) const {
        const auto digits = field(name);
        // `from_chars` leaves the value alone when it finds no number or one too large for an int.
        // Starting one below the least allowed value makes both cases fail the range check.
        int value = least - 1;
        std::from_chars(digits.begin(), digits.end(), value);
        if (value < least || value > most) damaged(font, name);
        return value;
    }

    char32_t character(std::string_view name) const { return number(name, 0, LastCharacter); }
};

// The picture must lie in the font's own directory, so a name with a slash is refused. For a font
// "fonts/a.fnt", the page "a.png" becomes "fonts/a.png".
void loadPage(Font& font, std::string_view file) {
    if (file.find('/') != std::string_view::npos) damaged(font, "page");
    const std::string page = std::filesystem::path(font.name).replace_filename(file);
    if (std::error_code ignored; !is_regular_file(assetPath(page), ignored)) {
        throw FatalError(assetPath(font.name), fmt::format("its picture \"{}\" is missing", file));
    }
    font.page = textureCache().picture(page);
}

// Lines that begin with any other word are skipped. Offsets, advances and kerning may be negative;
// the source rectangle may not.
void readLine(Font& font, const Line& line) {
    if (line.text.starts_with("glyph ")) {
        font.glyphs[line.character("id")] = {
            {line.number("x", 0), line.number("y", 0), line.number("width", 0), line.number("height", 0)},
            {line.number("xoffset"), line.number("yoffset")},
            static_cast<double>(line.number("xadvance"))};
    } else if (line.text.starts_with("kerning ")) {
        font.kerning[{line.character("first"), line.character("second")}] = line.number("amount");
    } else if (line.text.starts_with("font ")) {
        font.lineHeight = line.number("lineHeight", 1);
        loadPage(font, line.field("page"));
    }
}

void readBitmapFont(Font& font) {
    const std::string contents = readFile(assetPath(font.name));
    for (std::size_t start = 0, end = 0; start < contents.size(); start = end + 1) {
        // A last line without a line break ends at the end of the contents.
        end = std::min(contents.find('\n', start), contents.size());
        readLine(font, {font, std::string_view(contents).substr(start, end - start)});
    }
    if (!font.page) damaged(font, "page");
}

// A character map has no table of glyphs: the cells of the picture's top row stand for consecutive
// characters, starting with `firstChar`.
void readCharacterMap(Font& font) {
    const Dictionary map = Dictionary::load(assetPath(font.name));
    const std::string* page = map.find("texture");
    const Size cell(map.integer("itemWidth"), map.integer("itemHeight"));
    // Besides catching bad files, this guarantees a positive cell width, without which the loop
    // below would never end.
    if (!page || Rect({}, cell).empty() || cell.height > LargestMeasure) damaged(font, "texture or cell size");
    loadPage(font, *page);
    font.lineHeight = cell.height;
    char32_t character = map.integer("firstChar");
    // Only whole cells count: a page 100 wide with cells of 30 gives three glyphs, and the last 10
    // units are ignored.
    for (Rect source({}, cell); source.right() <= font.page->rect.width; source.x += cell.width) {
        font.glyphs[character++] = {source, {}, cell.width};
    }
}

}  // namespace

const Glyph& Font::glyph(char32_t character) const {
    if (const auto known = glyphs.find(character); known != glyphs.end()) return known->second;
    report(fmt::format("{}: has no glyph U+{:04X}", assetPath(name).string(), static_cast<unsigned>(character)));
    // Static, because the caller gets a reference that must outlive this call.
    static constexpr Glyph Nothing;
    return Nothing;
}

double Font::kerningOf(char32_t first, char32_t second) const {
    const auto pair = kerning.find({first, second});
    return pair == kerning.end() ? 0 : pair->second;
}

std::shared_ptr<const Font> Fonts::get(std::string_view name) {
    if (const auto known = fonts_.find(name); known != fonts_.end()) return known->second;
    auto font = std::make_shared<Font>();
    font->name = name;
    name.ends_with(".plist") ? readCharacterMap(*font) : readBitmapFont(*font);
    // Reached only if the reader didn't throw, so a failed load leaves no entry and the next
    // request tries again.
    return fonts_[font->name] = font;
}

}  // namespace engine
