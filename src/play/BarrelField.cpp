/*
 * Keeps the barrel pictures in step with the board, in a grid with one slot per cell. Barrels
 * enter through addBarrel(), move between slots as they fall, and leave their slot null when
 * removed. Drops in flight are counted from throw to landing.
 */
#include "play/BarrelField.h"

#include <utility>

#include "play/Effects.h"
#include "play/GameLogic.h"

namespace game::play {

Seconds BarrelField::initBarrel() {
    Seconds time{};
    for (const Coord cell : board::AllCells) {
        if (!stage_.square(cell).hasBarrel()) continue;
        // Column 0 takes 0.5 s and column 3 takes 0.8 s. The answer is the time of the last barrel
        // visited, or zero without barrels, so AllCells must end in the rightmost column for it to
        // be the longest.
        time = 0.5s + 0.1s * cell.column;
        addBarrel(cell).dropIn(time);
    }
    return time;
}

Barrel& BarrelField::addBarrel(Coord cell) {
    return *(barrels_[cell] = stage_.host.add(make<Barrel>(stage_, cell)));
}

void BarrelField::showBurst(Coord cell) const {
    const board::Type colour = stage_.square(cell).colour;
    stage_.host
        .add(sprite(GameLogic::firstBurstFrame(colour)).at(stage_.geometry.centre(cell)).scale(2).z(depth::Burst))
        ->run(sequence(GameLogic::burst(colour), removeSelf()));
}

void BarrelField::remove(Coord cell) {
    std::exchange(barrels_[cell], nullptr)->removeFromParent();
}

void BarrelField::letFall(const std::vector<board::BarrelFall>& falls) {
    // Each target slot must be free by its turn: in a stack the lower barrel has to come first, or
    // the upper one would overwrite its reference.
    for (const auto& [from, to] : falls) {
        barrels_[to] = std::move(barrels_[from]);
        barrels_[to]->fallTo(to);
    }
}

void BarrelField::refill(const Cells& cells) {
    for (const Coord cell : cells) addBarrel(cell).dropInAndWobble();
}

void BarrelField::throwDrop(BarrelType liquid, Point from, Coord cell, Seconds time) {
    // This reference of its own keeps the barrel alive until the drop lands, even if the field
    // lets go of it meanwhile.
    const Ref<Barrel> barrel = barrels_[cell];
    if (!barrel) return;  // A quick player has removed it already.
    const Point target = stage_.geometry.point(cell, 0.5, 1);
    ++dropsFlying_;
    const auto land = [this, barrel] {
        --dropsFlying_;
        barrel->refresh();
    };
    stage_.host.add(drop(liquid).at(from).rotation(aim(from, target)))
        ->run(sequence(easeSineOut(moveTo(time, target)), call(land), removeSelf()));
}

}  // namespace game::play
