// One move, from the removal of its chain to the end of the turn. `board::playMove` takes the same steps at once.
#include "board/Chain.h"
#include "play/Effects.h"
#include "play/OperateMainLayer.h"
#include "play/Sounds.h"

namespace game {
namespace {

using namespace play;

constexpr Seconds DropFlight = 0.4s;

}  // namespace

// The chain is kept in `chain_` because the steps that run after the animation still read it:
// closing gaps, refilling, advancing the gauges and deciding whether the turn counts.
// `moveRunning_` stays set until `awaitNextMove`.
void OperateMainLayer::removeSquares(Cells chain) {
    moveRunning_ = true;
    chain_ = std::move(chain);
    for (const Coord cell : chain_) {
        playSound(sounds::Burst);
        if (showsBursts()) barrels_.showBurst(cell);
        barrels_.remove(cell);
    }
    board::Removal removal(level_, chain_);
    // Has to come before the next statement, which moves `removal` into the flows.
    if (const auto earned = removal.earned()) (*hud_)[*earned].runGenerateProp(chainLine_.previewPlace());
    flows_.emplace(stage(), barrels_, std::move(removal),
                   Flows::Listener{.reachedHouse = std::bind_front(&OperateMainLayer::exitAnim, this),
                                   .allEnded = [this] { disappearingGems(); }});
}

bool OperateMainLayer::showsBursts() const {
    if (!isNumberedLevel()) return true;
    if (guide.hidesBursts()) return false;
    return !lesson_ || lesson_->bursts;
}

void OperateMainLayer::exitAnim(const board::Flow& flow, const board::FlowEvent& event) {
    const int column = flow.fall.cell.column;
    if (event.hitFire) street_.updateHome(column, level_.fires[column]);
    // A win ends the handling here, so the winning flow plays neither the flare sound nor
    // `miehuoTieshi`.
    if (event.won) return runSuccess();
    if (!event.hitFire) return;
    if (flow.liquid == BarrelType::Oil) return playSound(sounds::FireFlares);
    if (!isAtStep(step::ColourChangeTaught)) street_.miehuoTieshi();
}

void OperateMainLayer::disappearingGems() {
    // A level won while the liquid flowed gets no falling barrels, refill or gauges.
    if (level_.levelWon) return;
    barrels_.letFall(board::closeGaps(level_.board, chain_));
    // Kept in a member because `doneBarrel` hands the new barrels to the gauges as well.
    newBarrels_ = board::refill(level_.board, chain_);
    barrels_.refill(newBarrels_);
    if (level_.claimWin()) return runSuccess();

    // The turn waits for all water drops but the last to leave the gauge.
    const int capacity = level_.board.waterGaugeCapacity;
    // Whole gauge loads only: 25 points at a capacity of 10 make 2 drops. The test keeps a
    // capacity of 0 out of the division.
    const int waterDrops = capacity > 0 ? level_.waterGaugePoints / capacity : 0;
    guide.holdsGauges(waterDrops > 0) ? waterGauge_->showFull() : doneBarrel();
    // Four drops wait three fill times; none, one or two wait a single one.
    after(Gauge::FillTime * std::max(waterDrops - 1, 1), [this] { doneBoutGame(); });
}

// The gauges advance in the level at once. The display then catches up, calling `releaseDrop` with
// the target of a drop.
void OperateMainLayer::doneBarrel() {
    const board::GaugeAdvance advance = board::advanceGauges(level_, chain_, newBarrels_);
    if (std::ranges::none_of(advance.water, [](const auto& target) { return target.has_value(); })) guide.noWaterDrop();
    waterGauge_->show(advance.water, [this](Coord target) { releaseDrop(BarrelType::Water, target); });
    oilGauge_->show(advance.oil, [this](Coord target) { releaseDrop(BarrelType::Oil, target); });
}

void OperateMainLayer::releaseDrop(BarrelType liquid, Coord target) {
    const Gauge& gauge = liquid == BarrelType::Water ? *waterGauge_ : *oilGauge_;
    playFlowSound(liquid);
    if (liquid == BarrelType::Water) guide.drawRaw13(target);
    barrels_.throwDrop(liquid, gauge.spout(), target, DropFlight);
}

void OperateMainLayer::doneBoutGame() {
    // A chain that takes no move skips the techniques and `level_.endTurn`, and input simply opens
    // again.
    if (!board::takesAMove(chain_)) return awaitNextMove();
    techniquesRun_ = true;
    brigade_->runTechniques([this] { endTurn(); });
}

void OperateMainLayer::endTurn() {
    techniquesRun_ = false;
    const bool lost = level_.endTurn();
    hud_->setBouts();
    // Comes before the outcome is handled, so both endings start with `moveRunning_` cleared. The
    // win is tested first and therefore beats a loss in the same turn.
    awaitNextMove();
    if (level_.levelWon) return settleWin();
    if (lost) runFaild();
}

void OperateMainLayer::awaitNextMove() {
    moveRunning_ = false;
    touchEnabled_ = true;
    guide.turnEnded();
}

}  // namespace game
