#pragma once

#include <string>
#include <string_view>

#include "engine/Node.h"

namespace engine {

struct Font;
struct Glyph;

/// A text in a bitmap font or a character map, anchored at its centre, its lines centred.
class Label : public Node {
public:
    Label(std::string text, std::string_view font);

    const std::string& text() const { return text_; }
    /// The content size follows the text.
    void setText(std::string text);
    void setNumber(int number) { setText(std::to_string(number)); }
    /// Breaks lines between words so that, at its present scale, it is no wider than this.
    void setWrapWidth(double width);
    /// 0 sets the lines flush left, 0.5 centres them.
    void setAlignment(double alignment);

    /// The middles of the places of a character, in the label's own coordinates.
    std::vector<Point> placesOf(char32_t character) const;

private:
    struct Letter {
        char32_t character;
        const Glyph* glyph;
        Point pen;  ///< On the top of its line.
    };

    void layOut();
    void draw(const Canvas& canvas) const override;

    std::shared_ptr<const Font> font_;
    std::string text_;
    std::vector<Letter> letters_;
    std::optional<double> wrapWidth_;
    double alignment_ = 0.5;
};

inline Draft<Label> label(std::string text, std::string_view font) {
    return make<Label>(std::move(text), font);
}

inline Draft<Label> label(int number, std::string_view font) {
    return label(std::to_string(number), font);
}

}  // namespace engine
