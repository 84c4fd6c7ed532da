/*
 * Turns the entries of the art folder's manifests into pictures, fonts and character maps with
 * composed drawings. The constructor wraps each entry and its round's variables in an Entry, which
 * substitutes expressions in attributes as they are read, and one of the read functions builds the
 * item from it. Bad input ends the whole construction with a BakeError, so no partly filled
 * catalogue gets out.
 */
#include "Catalogue.h"

#include <fmt/format.h>
#include <glib.h>

#include <cmath>

#include "Drawing.h"
#include "Text.h"

namespace baker {
namespace {

constexpr std::u32string_view BeyondAscii = U"×…’–¥◆";

// Keyed by the attribute "in". An entry without that attribute reads as the empty text and goes to
// the numbered atlas.
const std::map<std::string, Picture::Home> Homes = {{"", Picture::Home::NumberedAtlas},
                                                    {"lant", Picture::Home::LoadingAtlas},
                                                    {"sprite8", Picture::Home::FixedSheet},
                                                    {"file", Picture::Home::File}};

// GLib writes at most six bytes and no terminating zero, so the text is built from the returned
// length.
std::string utf8(char32_t code) {
    char bytes[6];
    return {bytes, static_cast<size_t>(g_unichar_to_utf8(code, bytes))};
}

// The 95 printable ASCII characters, then those of BeyondAscii. IconGap is among the latter, so
// every font gets a glyph for it.
std::u32string fontCharacters() {
    std::u32string characters;
    for (char32_t code = ' '; code <= '~'; ++code) characters += code;
    return characters += BeyondAscii;
}

/// One <picture>, <font> or <charmap>, in one round of its family.
struct Entry {
    const Manifests& manifests;
    pugi::xml_node node;
    Variables variables;

    std::string optional(const char* attribute) const {
        return substitute(node.attribute(attribute).value(), variables);
    }

    std::string required(const char* attribute) const {
        if (!node.attribute(attribute)) throw BakeError(fmt::format("the attribute \"{}\" is missing", attribute));
        return optional(attribute);
    }

    // Cuts off any fraction, so 12.9 gives 12, whereas pair() rounds to the nearest whole number.
    int whole(const char* attribute) const { return static_cast<int>(toNumber(required(attribute))); }

    // Reads "40x30" with the separator 'x' as {40, 30}. Both halves must be at least `least`,
    // which is 1 for a size and 0 for a position. A lone "40" passes the conversion, since front
    // and back are then the same half, and is refused by the count.
    std::pair<int, int> pair(const char* attribute, char separator, int least) const {
        const auto halves = split(required(attribute), separator);
        const std::pair<int, int> both(std::lround(toNumber(halves.front())), std::lround(toNumber(halves.back())));
        if (halves.size() == 2 && both.first >= least && both.second >= least) return both;
        throw BakeError(fmt::format("\"{}\" must look like 40{}30", attribute, separator));
    }

    Size size() const {
        const auto [width, height] = pair("size", 'x', 1);
        return {width, height};
    }

    // The entry's drawing is composed anew for each character, which its expressions see as
    // "char". The gap keeps an empty drawing but still has its code and text.
    Glyph glyph(char32_t code, Size cell) const {
        Variables inner = variables;
        inner["char"] = utf8(code);
        return {code, utf8(code), code == IconGap ? Drawing{} : compose(manifests, node, inner, cell)};
    }
};

// An entry with a "pressed" name is read twice, and the two pictures differ in their name and in
// the PRESSED variable that compose() sets.
Picture readPicture(const Entry& entry, bool pressed) {
    const auto home = Homes.find(entry.optional("in"));
    if (home == Homes.end()) throw BakeError("\"in\" must be file, lant or sprite8");
    const Size size = entry.size();
    // "at" is required on the fixed sheet alone; elsewhere the place stays at 0,0 and the
    // attribute is not read.
    const auto [x, y] = home->second == Picture::Home::FixedSheet ? entry.pair("at", ',', 0) : std::pair(0, 0);
    return {entry.required(pressed ? "pressed" : "name"),
            entry.manifests.areaOf(entry.node),
            home->second,
            {x, y, size.width, size.height},
            compose(entry.manifests, entry.node, entry.variables, size, pressed)};
}

// Takes the entry by value because it adds variables for the glyphs to use. With size 40 and
// lineHeight 48 the margin is 20, the baseline is round(24 + 13.6) = 38, "y" is 58, and each cell
// is 100 wide and 88 high.
Font readFont(Entry entry) {
    const int size = entry.whole("size");
    Font font{entry.required("name"),
              entry.required("face"),
              size,
              entry.whole("lineHeight"),
              toNumber(entry.required("spacing")),
              size / 2,
              {}};
    // Centres the capitals of both faces in the line.
    const double baseline = std::round(font.lineHeight / 2.0 + size * 0.34);
    entry.variables["x"] = std::to_string(font.margin);
    entry.variables["y"] = fmt::format("{}", font.margin + baseline);
    entry.variables["size"] = std::to_string(size);
    const Size cell{2 * size + font.margin, font.lineHeight + 2 * font.margin};
    for (const char32_t code : fontCharacters()) font.glyphs.push_back(entry.glyph(code, cell));
    return font;
}

// Takes the first character of "first" and of "last" and includes both ends, so "0" and "9" give
// ten cells.
CharacterMap readCharacterMap(const Entry& entry) {
    CharacterMap map{entry.required("name"), {}};
    const char32_t last = g_utf8_get_char(entry.required("last").c_str());
    for (char32_t code = g_utf8_get_char(entry.required("first").c_str()); code <= last; ++code) {
        map.cells.push_back(entry.glyph(code, entry.size()));
    }
    if (map.cells.empty()) throw BakeError("\"first\" comes after \"last\"");
    return map;
}

}  // namespace

Catalogue::Catalogue(const fs::path& artFolder) {
    const Manifests manifests(artFolder);
    // One map serves all three lists, so a picture and a font cannot share a name either. A family
    // whose name does not change from round to round fails in its second round.
    std::map<std::string, pugi::xml_node> owners;
    manifests.forEachEntry([&](pugi::xml_node node, const Variables& variables) {
        const auto add = [&](auto& list, auto item) {
            // The name is copied into the map before the item is moved into its list.
            const auto [first, isNew] = owners.emplace(item.name, node);
            if (!isNew)
                throw BakeError(
                    fmt::format("\"{}\" is already drawn at {}", item.name, manifests.placeOf(first->second)));
            list.push_back(std::move(item));
        };
        const Entry entry{manifests, node, variables};
        if (isNamed(node, "picture")) {
            add(pictures, readPicture(entry, false));
            if (!entry.optional("pressed").empty()) add(pictures, readPicture(entry, true));
        } else if (isNamed(node, "font")) {
            add(fonts, readFont(entry));
        } else if (isNamed(node, "charmap")) {
            add(characterMaps, readCharacterMap(entry));
        } else {
            throw BakeError("expected a picture, font, charmap, part, defs or style");
        }
        if (entry.optional("is").empty()) throw BakeError("say in \"is\" what this shows");
    });
}

}  // namespace baker
