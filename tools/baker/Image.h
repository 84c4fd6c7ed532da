#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace baker {

struct Size {
    int width = 0;
    int height = 0;

    Size operator*(int factor) const { return {width * factor, height * factor}; }
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    Rect operator*(int factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
    Size size() const { return {width, height}; }
};

/// A complete SVG document.
struct Drawing {
    Size size;
    std::string svg;
};

/// Straight, not premultiplied.
struct Pixel {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// Rows of pixels from the top left.
class Image {
public:
    explicit Image(Size size);

    /// Renders `density` pixels to each unit of the drawing.
    Image(const Drawing& drawing, int density);

    Size size() const { return size_; }
    const std::vector<Pixel>& pixels() const { return pixels_; }
    Pixel& at(int x, int y) { return pixels_[y * size_.width + x]; }
    Pixel at(int x, int y) const { return pixels_[y * size_.width + x]; }

    /// The smallest rectangle that holds every visible pixel.
    Rect inked() const;
    /// How round the corners of what it shows are, in its pixels, upper left, upper right, lower left and lower right:
    /// 0 for a full rectangle, half the shorter side for a disc. Each corner is measured along its diagonal, to where
    /// the picture is half opaque.
    std::array<double, 4> cornerRadii() const;
    Image cropped(Rect area) const;

    /// Repeats the source's outermost pixels `rim` times around it, so that a stretched picture keeps a hard edge.
    void paste(const Image& source, int left, int top, int rim = 0);

    /// Gives invisible pixels the colour of a visible neighbour, so that filtering draws no dark fringe.
    void bleed();

    std::string png() const;

private:
    Size size_;
    std::vector<Pixel> pixels_;
};

}  // namespace baker
