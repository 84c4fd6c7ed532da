/*
 * Lays out the chosen pictures of a catalogue as captioned cards on one image of fixed width. The
 * cards are rendered in parallel, then given places row by row, and only then pasted, because the
 * height of the sheet is known once the last card has its place.
 */
#include "ContactSheet.h"

#include <fmt/format.h>
#include <fnmatch.h>
#include <glib.h>

#include <algorithm>

#include "Oven.h"
#include "Text.h"

namespace baker {
namespace {

constexpr int SheetWidth = 1600;
constexpr int Gap = 10;
constexpr int CaptionHeight = 18;
constexpr int CaptionLetterWidth = 7;

// A glob selects a picture by being exactly its area or by matching its name. Without flags,
// fnmatch lets * run across slashes too.
bool matches(const Picture& picture, const std::string& globs) {
    return std::ranges::any_of(split(globs, ','), [&](const std::string& glob) {
        return glob == picture.area || fnmatch(glob.c_str(), picture.name.c_str(), 0) == 0;
    });
}

/// Rendered on its own, since pictures reuse each other's ids.
std::string dataUrl(const Picture& picture) {
    const std::string png = Image(picture.drawing, 1).png();
    // GLib allocates the encoded text, which is copied into the url and then freed here.
    gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
    std::string url = std::string("data:image/png;base64,") + encoded;
    g_free(encoded);
    return url;
}

Image card(const Picture& picture) {
    const auto [width, height] = picture.drawing.size;
    const std::string caption = fs::path(picture.name).stem();
    // A picture 40 wide and 30 high with a ten-letter name gets a card of max(40, 70) + 10 = 80 by
    // 30 + 18 + 10 = 58. The gap lies at the right and the bottom.
    const Size size{std::max(width, CaptionLetterWidth * static_cast<int>(caption.size())) + Gap,
                    height + CaptionHeight + Gap};
    return {{size, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">
        <rect width="{0}" height="{1}" fill="#6b6488"/><rect width="{2}" height="{3}" fill="#7d7699"/>
        <image width="{2}" height="{3}" href="{4}"/>
        <text y="{5}" font-family="Quicksand" font-weight="bold" font-size="12" fill="#fff">{6}</text></svg>)",
                               size.width, size.height, width, height, dataUrl(picture), height + CaptionHeight - 4,
                               xmlEscaped(caption))},
            1};
}

}  // namespace

Image contactSheet(const Catalogue& catalogue, const std::string& globs) {
    std::vector<const Picture*> chosen;
    for (const Picture& picture : catalogue.pictures) {
        if (matches(picture, globs)) chosen.push_back(&picture);
    }
    if (chosen.empty()) throw BakeError("no area or picture matches " + globs);
    // Tallest first, so the first card of a row sets its height. Equal heights keep the
    // catalogue's order.
    std::ranges::stable_sort(chosen, std::greater(),
                             [](const Picture* picture) { return picture->drawing.size.height; });

    // Every card has its slot beforehand, so the jobs write to separate elements and the order
    // does not depend on which ends first.
    std::vector<Image> cards(chosen.size(), Image(Size{}));
    inParallel(cards.size(), [&](size_t i) { cards[i] = card(*chosen[i]); });

    std::vector<std::pair<int, int>> places;
    int x = 0, y = 0, bottom = 0;
    for (const Image& next : cards) {
        // With 900 pixels already taken, a card 800 wide would end at 1700, beyond 1600, and so
        // starts a new row below the lowest edge so far.
        if (x + next.size().width > SheetWidth) x = 0, y = bottom;
        places.emplace_back(x, y);
        x += next.size().width;
        bottom = std::max(bottom, y + next.size().height);
    }
    Image ground(Size{1, 1});
    ground.at(0, 0) = {0x6b, 0x64, 0x88, 0xff};
    Image sheet(Size{SheetWidth, bottom});
    // One pixel of the cards' own background colour is enlarged over the longer side, so it covers
    // the sheet whichever way that is longer.
    sheet.paste(ground, 0, 0, std::max(SheetWidth, bottom));
    for (size_t i = 0; i < cards.size(); ++i) sheet.paste(cards[i], places[i].first, places[i].second);
    return sheet;
}

}  // namespace baker
