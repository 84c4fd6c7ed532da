#pragma once

#include "ui/Widgets.h"

namespace game {

/// An inset across a panel, from `top` down to `bottom` in fractions of the panel's height.
inline Draft<Sprite> insetOn(const Node& panel, double top, double bottom) {
    constexpr double Corner = 24;
    const Size size(0.86 * panel.width() / screen.artScale, (top - bottom) * panel.height() / screen.artScale);
    return stretched(art::Inset, size, Corner).scale(screen.artScale).at(panel.point(0.5, (top + bottom) / 2));
}

}  // namespace game
