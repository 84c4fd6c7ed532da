#pragma once

#include <algorithm>
#include <cstdint>
#include <numbers>

namespace engine {

/// Positions are in the units of the virtual screen, x to the right and y upwards.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    /// Takes any numbers, so that a layout can mix whole and fractional ones.
    constexpr Point(auto across, auto up) : x(static_cast<double>(across)), y(static_cast<double>(up)) {}

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(auto across, auto up) : width(static_cast<double>(across)), height(static_cast<double>(up)) {}

    friend constexpr bool operator==(Size, Size) = default;
};

/// On the screen (x, y) is the lower left corner; in a texture it is the upper left one.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(auto left, auto bottom, auto across, auto up) : Rect(Point(left, bottom), Size(across, up)) {}
    constexpr Rect(Point origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    /// The point at these fractions of the width and height: (0.5, 1) is the middle of the top edge.
    constexpr Point point(double across, double up) const { return {x + width * across, y + height * up}; }
    constexpr Point centre() const { return point(0.5, 0.5); }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    constexpr Rect intersection(const Rect& other) const {
        const Point low(std::max(x, other.x), std::max(y, other.y));
        return {low, Size(std::min(right(), other.right()) - low.x, std::min(top(), other.top()) - low.y)};
    }
    constexpr bool overlaps(const Rect& other) const { return !intersection(other).empty(); }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// How round the four corners of a box are: the radii of their arcs.
struct Corners {
    double upperLeft = 0;
    double upperRight = 0;
    double lowerLeft = 0;
    double lowerRight = 0;

    /// A corner rounded by a radius leaves its box's diagonal this many times less than the radius inside the corner:
    /// 1 / (1 - 1 / sqrt 2). So a corner's radius is read off along its diagonal.
    static constexpr double RadiusPerDiagonalInset = 1 / (1 - 1 / std::numbers::sqrt2);

    static constexpr Corners all(double radius) { return {radius, radius, radius, radius}; }
    constexpr Corners scaled(double factor) const {
        return {upperLeft * factor, upperRight * factor, lowerLeft * factor, lowerRight * factor};
    }

    friend constexpr bool operator==(const Corners&, const Corners&) = default;
};

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    friend constexpr bool operator==(Colour, Colour) = default;
};

constexpr Colour White;
constexpr Colour black(std::uint8_t alpha = 255) {
    return {0, 0, 0, alpha};
}

/// The points of a node by which it can be placed.
namespace anchor {
constexpr Point BottomLeft{0, 0}, Bottom{0.5, 0}, BottomRight{1, 0};
constexpr Point Left{0, 0.5}, Centre{0.5, 0.5}, Right{1, 0.5};
constexpr Point TopLeft{0, 1}, Top{0.5, 1}, TopRight{1, 1};
}  // namespace anchor

}  // namespace engine
