#pragma once

#include "engine/Geometry.h"

namespace game {

/// The virtual screen, in which everything is placed. It has the physical screen's shape.
struct SmartRes {
    /// The screen for which the art is drawn.
    static constexpr double ArtWidth = 720;
    static constexpr double ArtHeight = 1280;

    engine::Size size;
    engine::Point centre;
    double scale = 1;  ///< physical pixels to a unit
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;
    double artScale = 0;  ///< what nearly every picture is scaled by
    /// The upright strip that the art fills: the whole screen, or on a squatter one, such as a tablet's, its middle.
    engine::Rect column;

    static SmartRes& sharedRes();
    /// Once, at launch.
    void setVirtualScreenWidth(double longSide);
};

inline const SmartRes& screen = SmartRes::sharedRes();

}  // namespace game
