/*
 * Lays drawings out on one page image and writes the text that tells where each stands: packed
 * glyphs with kerning for a font, a single row of equal cells for a character map. Both kinds go
 * through pageRecipe, which pairs the output names and ingredients with a function that does the
 * drawing later, when the recipe is baked. That function holds the font or map by reference, so
 * these must outlive the recipe. Positions are worked out at density 1 and multiplied by the
 * density just for the pixels, so one description serves the pages of every density.
 */
#include <fmt/format.h>

#include <cmath>

#include "Packing.h"
#include "Recipes.h"
#include "Text.h"

namespace baker {
namespace {

fs::path pageOf(const std::string& name) {
    return fs::path(name).replace_extension(".png");
}

std::string drawingsOf(const std::vector<Glyph>& glyphs) {
    std::string all;
    for (const Glyph& glyph : glyphs) all += glyph.drawing.svg;
    return all;
}

/// Bakes a page of glyphs and, at density 1, the file that describes it.
Recipe pageRecipe(const std::string& name, int density, std::string ingredients,
                  const std::function<std::pair<Image, std::string>()>& make) {
    // The page comes first, and the oven names a failed recipe by its first output.
    std::vector<std::string> outputs{pageOf(name)};
    if (density == 1) outputs.push_back(name);
    // Captures by copy, because the recipe is baked after these parameters are gone.
    return {outputs, std::move(ingredients), [=](const fs::path& folder) {
                auto [page, description] = make();
                page.bleed();
                writeFile(folder / pageOf(name), page.png());
                if (density == 1) writeFile(folder / name, description);
            }};
}

/// The part of a glyph's cell to keep: its ink, and a clear pixel all round for filtering.
Rect keptPart(const Glyph& glyph) {
    // Measured at density 1, so that the result is in the drawing's own units. The icon gap has no
    // ink to look for.
    const Rect ink = glyph.code == IconGap ? Rect{} : Image(glyph.drawing, 1).inked();
    // Ink at x 3 and 5 wide is kept from x 2 and 7 wide. Without ink the rectangle stays empty, as
    // the border alone would take up room on the page.
    return ink.width == 0 ? ink : Rect{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
}

double advanceOf(const Font& font, const Glyph& glyph) {
    return glyph.code == IconGap ? font.lineHeight : textWidth(glyph.text, font.face) * font.size + font.spacing;
}

// A pair's kerning is its width when set together less the two single widths, scaled to the font's
// size. At size 40, a pair of 1.15 from glyphs of 0.6 and 0.65 gives -0.1 * 40, an amount of -4.
// Pairs that round to 0 get no line.
std::string kerningLines(const Font& font) {
    std::vector<std::pair<const Glyph*, double>> widths;
    for (const Glyph& glyph : font.glyphs) {
        // Digits aren't kerned: their outlines would run together.
        const bool kerns = glyph.code != IconGap && (glyph.code < '0' || glyph.code > '9');
        if (kerns) widths.emplace_back(&glyph, textWidth(glyph.text, font.face));
    }
    std::string lines;
    for (const auto& [first, firstWidth] : widths) {
        for (const auto& [second, secondWidth] : widths) {
            if (first->code == 'f') continue;  // What would be measured is a ligature.
            const double together = textWidth(first->text + second->text, font.face);
            const long amount = std::lround((together - firstWidth - secondWidth) * font.size);
            if (amount == 0) continue;
            lines += fmt::format("kerning first={} second={} amount={}\n", uint32_t{first->code},
                                 uint32_t{second->code}, amount);
        }
    }
    return lines;
}

std::pair<Image, std::string> makeFont(const Font& font, int density) {
    std::vector<Rect> kept;
    std::vector<Size> sizes;
    // kept, sizes, packing.places and font.glyphs all share one index, so no glyph may be skipped
    // here, not even one without ink.
    for (const Glyph& glyph : font.glyphs) sizes.push_back(kept.emplace_back(keptPart(glyph)).size());
    const Packing packing = pack(sizes);

    Image page(packing.size * density);
    std::string lines =
        fmt::format("font page={} lineHeight={}\n", pageOf(font.name).filename().string(), font.lineHeight);
    for (size_t i = 0; i < kept.size(); ++i) {
        const Glyph& glyph = font.glyphs[i];
        const Rect place = packing.places[i];
        if (place.width > 0) {
            // Rendered afresh at the page's density instead of enlarged, which keeps the edges
            // sharp. At density 2, a place at x 10 starts at pixel 20.
            page.paste(Image(glyph.drawing, density).cropped(kept[i] * density), place.x * density, place.y * density);
        }
        // A glyph without ink still gets its line, since the text needs its advance. The offsets
        // take the drawing's margin back out, and half the spacing goes to the left of the glyph:
        // kept x 6, margin 8 and spacing 4 give an xoffset of 0.
        lines += fmt::format("glyph id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={}\n",
                             uint32_t{glyph.code}, place.x, place.y, place.width, place.height,
                             kept[i].x - font.margin + std::lround(font.spacing / 2), kept[i].y - font.margin,
                             std::lround(advanceOf(font, glyph)));
    }
    return {page, lines + kerningLines(font)};
}

std::pair<Image, std::string> makeCharacterMap(const CharacterMap& map, int density) {
    // The first cell sets the size for the whole row, so the map needs at least one cell and the
    // others should match it.
    const Size cell = map.cells.front().drawing.size;
    const int count = static_cast<int>(map.cells.size());
    Image page(Size{cell.width * count, cell.height} * density);
    for (int i = 0; i < count; ++i) page.paste(Image(map.cells[i].drawing, density), i * cell.width * density, 0);
    return {page, plist(plistEntry("texture", pageOf(map.name).filename().string()) +
                        plistEntry("itemWidth", std::to_string(cell.width), "integer") +
                        plistEntry("itemHeight", std::to_string(cell.height), "integer") +
                        plistEntry("firstChar", std::to_string(map.cells.front().code), "integer"))};
}

}  // namespace

Recipe fontRecipe(const Font& font, int density) {
    // The face and the spacing affect advances and kerning even where the drawings stay the same,
    // so they count as ingredients too.
    return pageRecipe(font.name, density, fmt::format("{} {} {}", font.face, font.spacing, drawingsOf(font.glyphs)),
                      [&font, density] { return makeFont(font, density); });
}

Recipe characterMapRecipe(const CharacterMap& map, int density) {
    return pageRecipe(map.name, density, drawingsOf(map.cells),
                      [&map, density] { return makeCharacterMap(map, density); });
}

}  // namespace baker
