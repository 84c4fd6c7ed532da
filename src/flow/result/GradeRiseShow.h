#pragma once

#include "rules/Settlement.h"
#include "ui/Widgets.h"

namespace game {

/// Darkens the screen and presents the guards whose grade has risen. It removes itself at its end.
class GradeRiseShow : public ColourLayer {
public:
    /// Every one of `risen` has a rise.
    GradeRiseShow(const std::vector<rules::GuardReward>& risen, std::function<void()> onFading);

private:
    void present(const store::Guard& guard, const rules::GradeRise& rise, double height);
    void showPrices(const rules::GradeRise& rise, Point left);

    Ref<Node> stage_;
};

}  // namespace game
