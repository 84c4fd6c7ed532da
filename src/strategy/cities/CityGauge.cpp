/*
 * Draws a bar over a groove with an icon and a figure above it; `show` sets the text at once and
 * lets the bar slide to its new length.
 */
#include "strategy/cities/CityGauge.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr auto Groove = "data_img_03_07.png";
constexpr auto Filling = "data_img_03_08.png";
constexpr double BarScale = 0.9;

}  // namespace

CityGauge::CityGauge(std::string_view icon) {
    const auto groove = add(picture(Groove).scale(BarScale).anchor(anchor::BottomLeft));
    fill_ = add(picture(Filling).scale(BarScale).anchor(anchor::BottomLeft).at(8 * screen.artScale, 0));
    const auto sign = add(picture(icon).anchor(anchor::BottomLeft).at(groove->point(0, 1)));
    figure_ = add(words("", font::Amount).scale(0.56).anchor(anchor::Left).at(sign->point(1, 0.5) + Point(3, 0)));
    setContentSize({groove->width(), sign->box().top()});
}

void CityGauge::show(int value, int most) {
    // A maximum of 0 gives an empty bar instead of a division by zero.
    const double share = most > 0 ? static_cast<double>(value) / most : 0;
    const double whole = BarScale * screen.artScale;
    figure_->setText(fmt::format("{}/{}", value, most));
    // Only the width follows the share: 30 of 120 scales it to 0.25 * 0.9 of the art scale. Values
    // aren't clamped here, so callers keep them within the maximum.
    fill_->run(scaleTo(0.2s, share * whole, whole));
}

}  // namespace game
