#pragma once

#include "play/BarrelField.h"
#include "play/Hud.h"
#include "shell/Booster.h"

namespace game::play {

/// Applies the chosen boosters at the end of the opening, each under its banner.
class BoosterShow {
public:
    /// Starts the first at once. `then` follows the last.
    BoosterShow(Stage stage, BarrelField& barrels, const Hud& hud, const BoosterFlags& chosen, Then then);
    BoosterShow(const BoosterShow&) = delete;
    BoosterShow& operator=(const BoosterShow&) = delete;

private:
    void startNext();
    void overProp1Begin();
    void overProp2Begin();
    void overProp3Begin();
    void throwSpark(Coord cell) const;
    /// Slides the banner out on the side that it came from, and hands on.
    void leave();
    double besideScreen(double bannerWidths) const;

    Stage stage_;
    BarrelField& barrels_;
    const Hud& hud_;
    std::vector<Booster> waiting_;
    Then then_;
    Ref<Sprite> banner_;
    bool fromLeft_ = false;
};

}  // namespace game::play
