#pragma once

#include "board/Gauges.h"
#include "play/Stage.h"

namespace game::play {

/// Whether the player has reached either gauge. Until then nothing stands left of the board.
bool anyGaugeInSight();

/// The water gauge or the oil gauge, left of the board.
class Gauge {
public:
    static constexpr Seconds FillTime = 0.2s;

    Gauge(Stage stage, BarrelType liquid);

    /// Where its drops start.
    Point spout() const { return frame_->position(); }

    /// Runs full once for each drop, telling `release` of those that have a target, and then fills to the level's
    /// count.
    void show(const board::GaugeDrops& drops, const std::function<void(Coord)>& release) const;
    /// Runs full without letting a drop go.
    void showFull() const;

private:
    Action fillTo(double width, double share) const;

    Stage stage_;
    bool water_;
    Ref<Sprite> frame_;
    Ref<Sprite> bar_;
};

}  // namespace game::play
