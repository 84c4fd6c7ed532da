/*
 * Runs the guards' due techniques as a chain of animations. runTechBegin() applies the front
 * technique to the level and keeps its result in effect_, show() sends the guard off, and the
 * steps that follow read effect_ as they reach each house or barrel. finish() announces the
 * technique, takes it off the queue and starts the next. The queue's front and effect_ must
 * therefore stay untouched while a show is running, and the brigade must outlive its callbacks.
 */
#include "play/Brigade.h"

#include "play/Effects.h"
#include "play/Sounds.h"
#include "shell/TeamLimits.h"
#include "shell/store/Skills.h"

namespace game::play {
namespace {

using enum board::TechniqueFamily;

constexpr auto GuardUsedTechnique = "keyInfo1";
/// The weakest of the techniques that water a house.
constexpr int SilentTechnique = 7;
/// A guard who waters a house stands this share of a cell above where his water lands.
constexpr double AboveSplash = 0.2;
/// A guard who soaks a barrel lands at this height of its cell, near its lid.
constexpr double BarrelLid = 0.9;

std::vector<int> techniquesOf(const store::Guard& guard) {
    std::vector<int> ids;
    for (const auto& slot : store::skillSlots(guard.id)) ids.push_back(slot.skill.id);
    return ids;
}

}  // namespace

Brigade::Brigade(Stage stage, BarrelField& barrels, Street& street, const Hud& hud, Then onHouseWatered)
    : stage_(stage), barrels_(barrels), street_(street), hud_(hud), onHouseWatered_(std::move(onHouseWatered)) {
    for (const store::Guard& guard : store::teamById()) {
        // The place given to the level is also the index into guards_, by which guard() finds who
        // performs a queued technique. The two must stay equal.
        const int place = static_cast<int>(guards_.size());
        if (place == LargestTeam) break;
        guards_.emplace_back(stage, place, guard);
        board::setGuardTechniques(stage.level, place, techniquesOf(guard));
    }
}

void Brigade::runTechniques(Then then) {
    const auto due = board::queueTechniques(stage_.level);
    techQueue_.assign(due.begin(), due.end());
    // Set before the start, because an empty queue, or one whose techniques all have no effect,
    // calls it at once.
    onQueueDone_ = std::move(then);
    runTechBegin();
}

void Brigade::runTechBegin() {
    // Only a technique without effect is popped by the loop. One that has an effect returns from
    // inside it and stays at the front, where guard() and finish() look for it.
    for (; !techQueue_.empty(); techQueue_.pop_front()) {
        const int id = techQueue_.front().id;
        // Each technique is applied just before its show, so it meets the board as the earlier
        // ones have left it.
        auto effect = board::runTech(stage_.level, id);
        if (!effect) continue;
        effect_ = std::move(*effect);
        // Oil clearing is left out here because changeLiquid() plays the puff itself at each
        // barrel. Otherwise the first would sound twice.
        if (id != SilentTechnique && board::technique(id).family != OilClearing) playSound(sounds::Puff);
        return show(board::technique(id));
    }
    onQueueDone_();
}

void Brigade::show(const board::Technique& technique) {
    // Every show has to end in finish(), directly or through finishAt(). A path that does not
    // would leave the queue standing and onQueueDone_ uncalled.
    switch (technique.family) {
        case HammerGift: return giveProp(Prop::Hammer, technique.amount);
        case ColourChangeGift: return giveProp(Prop::ColourChange, technique.amount);
        case HouseWater: return guard().walk(housePoint(0), 0.7s, [this] { runGuardWaterToFire(0); });
        case WaterBarrels: return guard().leap(barrelPoint(0), [this] { changeLiquid(0, false); });
        case OilClearing: return guard().leap(barrelPoint(0), [this] { changeLiquid(0, true); });
        case ColourSpread:
        case Recolouring: return guard().leap(stage_.geometry.centre(effect_.focus), [this] { swapColors(); });
        case ExtraMoves: return guard().leap(hud_.movesPanel().point(1.5, 0.5), [this] { runBoutPlus(); });
        case Idle: break;
    }
}

void Brigade::giveProp(Prop prop, int amount) {
    const PropButton& button = hud_[prop];
    guard().walk(button.box().centre() - Point(0, guard().heightAtHome() / 2), 0.6s, [this, &button, amount] {
        guard().runActionGuard();
        button.showGift(amount, [this, &button] { finish(button.box().point(0.2, -0.2), anchor::TopLeft); });
    });
}

void Brigade::runGuardWaterToFire(std::size_t house) {
    const auto [column, fire] = effect_.houses[house];
    showPuff(stage_.host, street_.splashPoint(column), 0.5s);
    street_.updateHome(column, fire);
    // Handles one house per call and steps on to the next. With houses 0, 1 and 2 it runs three
    // times, and only the last call goes on to the lines below, so onHouseWatered_ is told once
    // per technique. The puff here is for the later houses, as runTechBegin() deals with the
    // first.
    if (const std::size_t next = house + 1; next < effect_.houses.size()) {
        playSound(sounds::Puff);
        return guard().stepOn(housePoint(next), 0.4s, [this, next] { runGuardWaterToFire(next); });
    }
    onHouseWatered_();
    guard().runActionGuard();
    finishAt(street_.splashPoint(column), column);
}

void Brigade::changeLiquid(std::size_t index, bool puffs) {
    // Read without a check, so a technique that comes here must have at least one cell in its
    // effect.
    const Coord cell = effect_.cells[index];
    if (puffs) playSound(sounds::Puff);
    barrels_[cell].soak();
    if (const std::size_t next = index + 1; next < effect_.cells.size()) {
        return guard().stepOn(barrelPoint(next), 0.7s, [this, next, puffs] { changeLiquid(next, puffs); });
    }
    guard().runActionGuard();
    // soak() changes the picture after 0.2 s, so the message waits as long and appears with the
    // last barrel's new look.
    stage_.host.after(0.2s, [this, cell] { finishAt(stage_.geometry.point(cell, 0, 0), cell.column); });
}

void Brigade::swapColors() {
    guard().runActionGuard();
    for (const Coord cell : effect_.cells) barrels_[cell].blink(effect_.colour, effect_.colour);
    // Waiting out the blink keeps the next technique from starting on barrels that are still
    // changing. The last cell is copied into the callback, and back() needs the list not to be
    // empty.
    stage_.host.after(Barrel::BlinkTime, [this, last = effect_.cells.back()] {
        finishAt(stage_.geometry.point(last, -1, 0), last.column);
    });
}

void Brigade::runBoutPlus() {
    guard().runActionGuard();
    // The level has had its extra moves since runTech(). The display catches up only now that the
    // guard has reached it.
    hud_.setBouts();
    finish(hud_.movesPanel().point(0, -0.8), anchor::TopLeft);
}

void Brigade::finishAt(Point toast, int column) {
    // The corner changes at the middle of the board, so that the message opens inwards from either
    // side.
    finish(toast, column < board::Side / 2 ? anchor::BottomLeft : anchor::BottomRight);
}

void Brigade::finish(Point toast, Point anchor) {
    // Both names depend on the front of the queue, so they are read before it is popped.
    const std::string technique = store::skillName(techQueue_.front().id);
    alertPrompt(stage_.host, toast, anchor, text(store::ConfigTexts, GuardUsedTechnique, guard().name(), technique));
    techQueue_.pop_front();
    runTechBegin();
}

Point Brigade::housePoint(std::size_t house) const {
    return street_.splashPoint(effect_.houses[house].column) + Point(0, AboveSplash * stage_.geometry.cellHeight);
}

Point Brigade::barrelPoint(std::size_t cell) const {
    return stage_.geometry.point(effect_.cells[cell], 0.5, BarrelLid);
}

}  // namespace game::play
