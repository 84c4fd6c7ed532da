/*
 * Trims, splits and escapes text, writes property lists, and measures lettering with Pango. For
 * measuring, each thread keeps a layout of its own and sets its typeface again only when another
 * is asked for, after checking that it is installed. The width is taken at a large size and scaled
 * back to size 1.
 */
#include "Text.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <memory>

#include "Files.h"

namespace baker {
namespace {

/// Large enough for Pango's rounding not to matter.
constexpr double MeasuringSize = 1000 * PANGO_SCALE;

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

Layout makeLayout() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // The layout takes a reference of its own to the context, so ours can be dropped at once.
    Layout layout(pango_layout_new(context), g_object_unref);
    g_object_unref(context);
    return layout;
}

void chooseFace(PangoLayout* layout, const std::string& face) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, face.c_str());
    pango_font_description_set_weight(font, face == "Quicksand" ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is given in Pango units, the same in which the layout's width comes back,
    // so dividing one by the other leaves the width at size 1.
    pango_font_description_set_absolute_size(font, MeasuringSize);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

/// Pango would quietly take another face, and the game would be baked in the wrong lettering.
void requireInstalled(const std::string& face) {
    if (!pango_font_map_get_family(pango_cairo_font_map_get_default(), face.c_str())) {
        throw BakeError(fmt::format("the typeface \"{}\" is not installed", face));
    }
}

}  // namespace

std::string trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const auto first = text.find_first_not_of(Blanks);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(Blanks) - first + 1));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // There is one piece more than there are separators, empty ones included: "a, b," gives "a",
    // "b" and "", and an empty text gives one empty piece.
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(trimmed(text.substr(0, end)));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(trimmed(text));
    return pieces;
}

std::string xmlEscaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string plistEntry(std::string_view key, std::string_view value, std::string_view type) {
    return fmt::format("<key>{0}</key><{1}>{2}</{1}>\n", xmlEscaped(key), type, xmlEscaped(value));
}

std::string plist(std::string_view entries) {
    return fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n{}</dict>\n</plist>\n", entries);
}

double textWidth(const std::string& text, const std::string& face) {
    thread_local const Layout layout = makeLayout();
    thread_local std::string chosen;
    if (face != chosen) {
        requireInstalled(face);
        chooseFace(layout.get(), face);
        // Noted only once the face is set. If the check throws, the next call checks again.
        chosen = face;
    }
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    int width = 0;
    pango_layout_get_size(layout.get(), &width, nullptr);
    return width / MeasuringSize;
}

}  // namespace baker
