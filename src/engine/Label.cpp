/*
 * Turns UTF-8 text into placed glyphs and paints them. A change of text, wrap width or alignment
 * runs `layOut`, which decodes, breaks and measures the text and stores a pen position for each
 * letter, so that `draw` only has to paint. Measuring and placing both go through `walk`, so they
 * can't disagree. The stored letters point at glyphs inside the font, which the label keeps alive
 * by sharing it.
 */
#include "engine/Label.h"

#include <bit>
#include <utility>

#include "engine/Fonts.h"
#include "engine/Services.h"

namespace engine {
namespace {

using Text = std::u32string_view;

// The number of leading one bits tells a byte's role: one marks a continuation, which adds six
// bits to the character before it. C3 A9 gives 3 from the first byte and 0x29 from the second, and
// 3 << 6 | 0x29 is U+00E9. Nothing is rejected.
std::u32string decodeUtf8(std::string_view bytes) {
    std::u32string characters;
    for (const unsigned char byte : bytes) {
        const int leadingOnes = std::countl_one(byte);
        const char32_t payload = byte & (0x7FU >> leadingOnes);
        if (leadingOnes == 1 && !characters.empty()) {
            characters.back() = characters.back() << 6 | payload;
        } else {
            characters += payload;
        }
    }
    return characters;
}

/// Calls `place` with each character of a line and its pen position, and answers the line's width.
double walk(const Font& font, Text line, auto place) {
    double pen = 0;
    char32_t previous = 0;
    for (const char32_t character : line) {
        const Glyph& glyph = font.glyph(character);
        // Kerning moves the present character, so it is added before placing; the first one is
        // paired with 0.
        pen += font.kerningOf(std::exchange(previous, character), character);
        place(character, glyph, pen);
        pen += glyph.advance;
    }
    return pen;
}

double widthOf(const Font& font, Text line) {
    return walk(font, line, [](char32_t, const Glyph&, double) {});
}

/// The length of the first line: up to a line break, or as many words as fit, but at least one.
std::size_t firstLineLength(const Font& font, Text text, std::optional<double> room) {
    const Text paragraph = text.substr(0, text.find(U'\n'));
    if (!room) return paragraph.size();
    const auto endOfWord = [&](std::size_t from) { return std::min(paragraph.find(U' ', from), paragraph.size()); };
    std::size_t length = endOfWord(0);
    // Tries one more word at a time. With room for "one two" in "one two three", the length goes
    // from 3 to 7 and stays there. A single word that is too wide is left whole.
    while (length < paragraph.size() && widthOf(font, paragraph.substr(0, endOfWord(length + 1))) <= *room) {
        length = endOfWord(length + 1);
    }
    return length;
}

std::vector<Text> breakIntoLines(const Font& font, Text text, std::optional<double> room) {
    std::vector<Text> lines;
    // The 1 skips the space or line break that ended the line. The `<=` gives an empty text one
    // line, and a text that ends in a break an empty last line.
    for (std::size_t start = 0; start <= text.size(); start += lines.back().size() + 1) {
        lines.push_back(text.substr(start, firstLineLength(font, text.substr(start), room)));
    }
    return lines;
}

}  // namespace

Label::Label(std::string text, std::string_view font) : font_(fonts().get(font)), text_(std::move(text)) {
    setAnchor(anchor::Centre);
    layOut();
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setWrapWidth(double width) {
    // Lines are measured unscaled: a width of 200 at scale 0.5 leaves room for 400 units. Changing
    // the scale later doesn't break the lines anew.
    wrapWidth_ = width / scaleX();
    layOut();
}

void Label::setAlignment(double alignment) {
    alignment_ = alignment;
    layOut();
}

void Label::layOut() {
    const std::u32string characters = decodeUtf8(text_);
    const auto lines = breakIntoLines(*font_, characters, wrapWidth_);
    Size size(0, static_cast<double>(lines.size()) * font_->lineHeight);
    for (const Text line : lines) size.width = std::max(size.width, widthOf(*font_, line));
    setContentSize(size);

    letters_.clear();
    double top = size.height;
    for (const Text line : lines) {
        // Cut to a whole number: a line of 61 centred in 100 is indented by 19, not 19.5.
        const int indent = static_cast<int>((size.width - widthOf(*font_, line)) * alignment_);
        walk(*font_, line, [&](char32_t character, const Glyph& glyph, double pen) {
            letters_.push_back({character, &glyph, {indent + pen, top}});
        });
        top -= font_->lineHeight;
    }
}

std::vector<Point> Label::placesOf(char32_t character) const {
    std::vector<Point> places;
    for (const Letter& letter : letters_) {
        if (letter.character != character) continue;
        places.push_back(letter.pen + Point(letter.glyph->advance, -font_->lineHeight) * 0.5);
    }
    return places;
}

void Label::draw(const Canvas& canvas) const {
    // The margin of one line height allows for glyphs whose offsets carry them beyond the content.
    if (!canvas.transform.apply(inside().grown(font_->lineHeight)).overlaps(canvas.clip)) return;
    for (const auto& [character, glyph, pen] : letters_) {
        // Offsets count down from the top of the line while y counts up, so the lower left corner
        // is found by subtracting both offset and height.
        const Point corner(pen.x + glyph->offset.x, pen.y - glyph->offset.y - glyph->source.height);
        canvas.paint(font_->page->texture.get(), glyph->source, {corner, glyph->source.size()}, tint());
    }
}

}  // namespace engine
