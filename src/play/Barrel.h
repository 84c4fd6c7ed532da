#pragma once

#include "play/Stage.h"

namespace game::play {

/// The picture of the barrel in one cell. Each animation starts from a known pose, so any may cut another short.
class Barrel : public Sprite {
public:
    /// It starts at the top of the screen, above its cell.
    Barrel(Stage stage, Coord cell);

    Coord cell() const { return cell_; }

    /// Shows what the board holds in its cell by now.
    void refresh();
    /// The same, a moment after liquid has reached it.
    void soak();

    /// Rocks, as part of the chain being drawn.
    void rotateBarrelAnim();
    /// Stands still and upright in its cell.
    void rightingBarrelAnim();

    /// The fall with which the level opens.
    void dropIn(Seconds time);
    /// The fall of a new barrel.
    void dropInAndWobble();
    void fallTo(Coord cell);

    /// Fades out and in three times, showing these two colours in turn, and then its own.
    void blink(board::Type whileFading, board::Type whileReturning);
    static constexpr Seconds BlinkTime = 2.4s;

private:
    Point home() const { return stage_.geometry.point(cell_, 0.5, 0); }
    void showAs(board::Type colour);

    Stage stage_;
    Coord cell_;
};

}  // namespace game::play
