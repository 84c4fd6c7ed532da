/*
 * Builds the moves panel, the pause button and the two prop buttons, and animates the number of
 * moves. beginGameInfo creates that number and must come before setBouts, which rewrites and
 * pulses it. Both get their sizes from movesScale and record the resting size, which settle uses
 * to cut a pulse short.
 */
#include "play/Hud.h"

#include "flow/tutorial/NewbieGuideDelegate.h"
#include "play/Sounds.h"

namespace game::play {
namespace {

constexpr auto MovesPanel = "img_data_2009.png";
constexpr auto MovesFont = "data/cFont/number9.fnt";
constexpr ButtonArt Pause{"img_data_2009_04.png", "img_data_2009_04_2.png"};
constexpr int MenuPriority = -121;
/// How much of its panel's width the number of moves may take, at rest and while it pulses.
constexpr double RestingShare = 0.7;
constexpr double SwollenShare = 0.95;
/// The number of moves first shows this far above the screen's middle, and comes to rest at this height of its panel,
/// under the panel's title.
constexpr double ArrivalAboveMiddle = 200;
constexpr double NumberInPanel = 0.43;

PropButton makePropButton(Stage stage, Menu& menu, Prop prop, const Hud::Taps& taps) {
    return {stage, menu, prop, std::bind_front(taps.use, prop), std::bind_front(taps.buy, prop)};
}

}  // namespace

// Members are initialised in the order the class declares them, so buttonMenu_ must stay ahead of
// the two props built on it.
Hud::Hud(Stage stage, const Taps& taps)
    : stage_(stage),
      buttonMenu_(stage.host.add(make<Menu>(MenuPriority))),
      hammer_(makePropButton(stage, *buttonMenu_, Prop::Hammer, taps)),
      colourChange_(makePropButton(stage, *buttonMenu_, Prop::ColourChange, taps)) {
    const auto panel = picture(MovesPanel).at(screen.left, screen.top).anchor(anchor::TopLeft);
    movesPanel_ = addFading(stage.host, panel.z(depth::Hud).tag(playTag::MovesPanel));
    pauseButton_ =
        addFading(*buttonMenu_, button(Pause, taps.pause).at(screen.right, screen.top).anchor(anchor::TopRight));
    setMenuEnabelds(false);
}

void Hud::setMenuEnabelds(bool enabled) const {
    pauseButton_->setEnabled(enabled);
    hammer_.setEnabled(enabled);
    colourChange_.setEnabled(enabled);
}

void Hud::showArmed(std::optional<Prop> armed) const {
    hammer_.showArmed(armed);
    colourChange_.showArmed(armed);
}

void Hud::beginGameInfo(Then then) {
    playSound(sounds::Begin);
    const auto number =
        label(stage_.level.bouts, MovesFont).at(screen.centre + Point(0, ArrivalAboveMiddle)).scale(0.1);
    moves_ = stage_.host.add(number.z(depth::ArrivingMoves));
    const double scale = movesScale(1.1 * screen.artScale, RestingShare);
    const double swollen = movesScale(1.8 * screen.artScale, SwollenShare);
    // The resting size stays empty until the number lands, which keeps settle from stopping the
    // flight. On landing the number drops from layer 2010 to 11, just over the panel.
    const auto arrive = [this, scale] {
        moves_->setZ(depth::Hud + 1);
        restingScale_ = scale;
    };
    // `then` runs 1.6 s in, after `arrive` but before the closing pulse, so the pulse may overlap
    // what it starts.
    moves_->run(sequence(scaleTo(0.6s, 2.7 * screen.artScale), delay(0.4s),
                         spawn(moveTo(0.6s, movesPanel().point(0.5, NumberInPanel)), scaleTo(0.6s, scale)),
                         call(arrive), call(std::move(then)), scaleTo(0.4s, swollen), scaleTo(0.2s, scale)));
}

void Hud::setBouts() const {
    // The new digits go in first, as their width limits both sizes below.
    moves_->setNumber(std::max(stage_.level.bouts, 0));
    const double scale = movesScale(stage_.geometry.playScale, RestingShare);
    const double swollen = movesScale(1.4 * stage_.geometry.playScale, SwollenShare);
    // During the flight this would also drop the waiting `then`, so the number must have landed
    // before.
    moves_->stopAllActions();
    moves_->run(sequence(easeBackOut(scaleTo(0.4s, swollen)), easeBackOut(scaleTo(0.2s, scale))));
    restingScale_ = scale;
}

void Hud::settle() const {
    if (!restingScale_) return;
    moves_->stopAllActions();
    moves_->setScale(*restingScale_);
}

double Hud::movesScale(double wanted, double share) const {
    // In a panel 200 wide, digits 200 wide are held to 0.7 at rest and 0.95 swollen when more is
    // wanted.
    return std::min(wanted, movesPanel().width * share / moves_->contentSize().width);
}

}  // namespace game::play
