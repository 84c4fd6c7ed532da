#pragma once

#include <SDL_rect.h>

#include <cmath>

#include "engine/Backend.h"

namespace desktop {

/// The size of the picture that the game is drawn for, and so the shape of its window.
inline constexpr int PictureWidth = 720;
inline constexpr int PictureHeight = 1280;

/// Rounds each edge by itself, so that rectangles which touch still do.
inline SDL_Rect rounded(const engine::Rect& rect) {
    const auto nearest = [](double edge) { return static_cast<int>(std::floor(edge + 0.5)); };
    const int x = nearest(rect.x);
    const int y = nearest(rect.y);
    return {x, y, nearest(rect.right()) - x, nearest(rect.top()) - y};
}

/// The largest area of the picture's shape in the middle of a frame.
inline SDL_Rect letterbox(double width, double height) {
    const double scale = std::min(width / PictureWidth, height / PictureHeight);
    const engine::Size size(PictureWidth * scale, PictureHeight * scale);
    return rounded({engine::Point(width - size.width, height - size.height) * 0.5, size});
}

/// Maps the virtual screen, whose y runs up, onto an area of pixels, whose y runs down.
class Projection {
public:
    Projection(engine::Size virtualScreen, SDL_Rect area)
        : area_(area), across_(area.w / virtualScreen.width), down_(area.h / virtualScreen.height) {}

    engine::Point operator()(engine::Point point) const {
        return {area_.x + point.x * across_, area_.y + area_.h - point.y * down_};
    }
    engine::Size operator()(engine::Size size) const { return {size.width * across_, size.height * down_}; }

    /// The whole pixels that a quad showing `part` would cover if it were not turned.
    SDL_Rect upright(const engine::Quad& quad, SDL_Rect part) const {
        const engine::Size size = (*this)(quad.size);
        const engine::Size shown(snapped(std::abs(size.width), part.w), snapped(std::abs(size.height), part.h));
        return rounded({(*this)(quad.centre) - engine::Point(shown.width, shown.height) * 0.5, shown});
    }

    /// The pixels of the area that lie within a rectangle of the virtual screen.
    SDL_Rect clip(const engine::Rect& rect) const {
        const engine::Rect pixels((*this)(engine::Point(rect.x, rect.top())), (*this)(rect.size()));
        return rounded(pixels.intersection({area_.x, area_.y, area_.w, area_.h}));
    }

    engine::Point toVirtual(int x, int y) const { return {(x - area_.x) / across_, (area_.y + area_.h - y) / down_}; }

private:
    /// Nearly all art is scaled by 719/720. Down to this scale it is shown as it is, which keeps it sharp.
    static constexpr double NaturalScale = 0.998;

    static double snapped(double length, int natural) {
        return length <= natural && length >= natural * NaturalScale ? natural : length;
    }

    SDL_Rect area_;
    double across_;
    double down_;
};

}  // namespace desktop
