#pragma once

#include "board/LevelStrings.h"
#include "ui/Widgets.h"

namespace game {

/// The panel of a game's moves, gauges and house blood.
class GameValues : public Sprite {
public:
    /// `top` is the middle of its upper edge.
    explicit GameValues(Point top);

    /// A value that is not in play yet shows as a padlock.
    void show(int moves, const board::Perks& perks, Seconds fade);
};

}  // namespace game
