#pragma once

#include "ui/Widgets.h"

namespace game {

/// Shows a grade rising, to a fanfare: the old one, an arrow and the new one appear in turn, from the left. It is
/// anchored at the middle of its top edge, and stays until its owner removes it.
class GradeRise : public Node {
public:
    static constexpr Seconds PartTime = 0.7s;
    static constexpr Seconds Duration = 3 * PartTime;
    static constexpr auto Fanfare = "data/audio/upgrades.mp3";

    GradeRise(int oldGrade, int newGrade);
};

}  // namespace game
