#pragma once

#include <deque>

#include "board/Techniques.h"
#include "play/BarrelField.h"
#include "play/GuardFigure.h"
#include "play/Hud.h"
#include "play/Street.h"

namespace game::play {

/// The level's guards, and the show that they make of their techniques at the end of a turn.
class Brigade {
public:
    /// Brings the stored team on, and gives the level their techniques. `onHouseWatered` follows each technique that
    /// lowered a fire.
    Brigade(Stage stage, BarrelField& barrels, Street& street, const Hud& hud, Then onHouseWatered);
    Brigade(const Brigade&) = delete;
    Brigade& operator=(const Brigade&) = delete;

    /// Counts a turn and runs the techniques that come due in it, one after the other.
    void runTechniques(Then then);

private:
    void runTechBegin();
    void show(const board::Technique& technique);

    void giveProp(Prop prop, int amount);
    void runGuardWaterToFire(std::size_t house);
    void changeLiquid(std::size_t index, bool puffs);
    void swapColors();
    void runBoutPlus();

    /// Says who did what, and goes on with the queue.
    void finish(Point toast, Point anchor);
    void finishAt(Point toast, int column);

    const GuardFigure& guard() const { return guards_[techQueue_.front().guard]; }
    Point housePoint(std::size_t house) const;
    Point barrelPoint(std::size_t cell) const;

    Stage stage_;
    BarrelField& barrels_;
    Street& street_;
    const Hud& hud_;
    Then onHouseWatered_;
    std::vector<GuardFigure> guards_;

    std::deque<board::QueuedTechnique> techQueue_;  ///< The front one is running.
    board::TechniqueEffect effect_;
    Then onQueueDone_;
};

}  // namespace game::play
