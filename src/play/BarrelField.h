#pragma once

#include "board/Gravity.h"
#include "play/Barrel.h"

namespace game::play {

/// A `Barrel` for every barrel of the board. Whoever changes the board tells the field in the same breath.
class BarrelField {
public:
    explicit BarrelField(Stage stage) : stage_(stage) {}

    /// For a cell that holds a barrel.
    Barrel& operator[](Coord cell) const { return *barrels_[cell]; }

    /// Drops all barrels in, column after column, and answers how long that takes.
    Seconds initBarrel();
    /// Both come before the board loses the barrel.
    void showBurst(Coord cell) const;
    void remove(Coord cell);

    void letFall(const std::vector<board::BarrelFall>& falls);
    void refill(const Cells& cells);

    /// Throws a drop of the liquid that the board has put into a barrel; the barrel shows it when the drop lands.
    void throwDrop(BarrelType liquid, Point from, Coord cell, Seconds time);
    /// Whether a drop is on its way to its barrel.
    bool dropFlies() const { return dropsFlying_ > 0; }

private:
    Barrel& addBarrel(Coord cell);

    Stage stage_;
    board::Grid<Ref<Barrel>> barrels_;
    int dropsFlying_ = 0;
};

}  // namespace game::play
