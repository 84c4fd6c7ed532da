#pragma once

#include "shell/Booster.h"
#include "ui/Widgets.h"

namespace game {

/// The three boosters on their strip, each above a plate with its tick box and its price or stock. Add it to a menu.
class BoosterRow : public Node {
public:
    /// `top` is the middle of the strip's upper edge. While boosters are `open`, those in stock start out chosen;
    /// before, each is locked, and only its tap is told.
    BoosterRow(Point top, bool open, const std::function<void(Booster)>& onTap);

    /// From now on the plate shows the stock instead of the price.
    void toggle(Booster booster);
    const BoosterFlags& chosen() const { return chosen_; }

private:
    struct Plate {
        Ref<Sprite> box;
        Ref<Sprite> diamond;
        Ref<Label> number;
    };

    std::array<Plate, Boosters.size()> plates_;
    BoosterFlags chosen_{};
};

}  // namespace game
