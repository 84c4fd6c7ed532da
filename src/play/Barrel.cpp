/*
 * Draws one cell's barrel and plays its falls, rocking and blinking. The board stays the source of
 * the colour: callers change it first, and refresh() then brings the picture up to date.
 * rightingBarrelAnim() is the common reset, which rocking, blinking and fallTo() run first so that
 * no earlier action mixes with theirs.
 */
#include "play/Barrel.h"

#include "play/GameLogic.h"
#include "play/Sounds.h"

namespace game::play {
namespace {

constexpr Seconds FallTime = 0.2s;
constexpr int ChosenOpacity = 190;
constexpr int BlinkOpacity = 70;
constexpr int DepthsPerColumn = 10;

Action wobble() {
    return sequence(repeat(2, sequence(rotateTo(0.07s, 15), rotateTo(0.07s, -15))), rotateTo(0s, 0));
}

}  // namespace

Barrel::Barrel(Stage stage, Coord cell)
    : Sprite(GameLogic::getDisplayBarrel(stage.square(cell))), stage_(stage), cell_(cell) {
    setAnchor(anchor::Bottom);
    setScale(stage.geometry.barrelScaleX, 1);
    setPosition({home().x, screen.top});
    // Column 2, row 3 lies 23 above the first barrel. A row number has to stay below 10 to keep
    // out of the next column's depths.
    setZ(depth::FirstBarrel + cell.column * DepthsPerColumn + cell.row);
}

void Barrel::refresh() {
    // A timer or a landing drop may call this after the barrel has left the screen, when its cell
    // may hold something else.
    if (parent()) showAs(stage_.square(cell_).colour);
}

void Barrel::showAs(board::Type colour) {
    setPicture(GameLogic::getDisplayBarrel({colour, stage_.square(cell_).barrelKind}));
}

void Barrel::soak() {
    after(0.2s, [this] { refresh(); });
}

void Barrel::rotateBarrelAnim() {
    rightingBarrelAnim();
    setOpacity(ChosenOpacity);
    setAnchor(anchor::Centre);
    setPosition(stage_.geometry.centre(cell_));
    run(repeatForever(sequence(rotateTo(0.2s, 30), rotateTo(0.2s, -30))));
}

void Barrel::rightingBarrelAnim() {
    stopAllActions();
    setOpacity(Opaque);
    setRotation(0);
    setAnchor(anchor::Bottom);
    setPosition(home());
}

void Barrel::dropIn(Seconds time) {
    run(easeSineOut(moveTo(time, home())));
}

void Barrel::dropInAndWobble() {
    run(sequence(moveTo(FallTime, home()), call([] { playSound(sounds::BarrelLands); }), wobble()));
}

void Barrel::fallTo(Coord cell) {
    // The reset must still see the old cell. With cell_ set first, it would put the barrel
    // straight into the new one and no fall would show.
    rightingBarrelAnim();
    cell_ = cell;
    run(sequence(moveTo(FallTime, home()), wobble()));
}

void Barrel::blink(board::Type whileFading, board::Type whileReturning) {
    const auto show = [this](board::Type colour) { return call([this, colour] { showAs(colour); }); };
    const auto fadeOut = [] { return fadeTo(BlinkTime / 6, BlinkOpacity); };
    const auto comeBack = [&] { return sequence(show(whileReturning), fadeTo(BlinkTime / 6, Opaque)); };
    rightingBarrelAnim();
    // Three fades out and three back, at 2.4 s / 6 = 0.4 s each, fill BlinkTime. The first fade
    // keeps the colour already on show.
    run(sequence(fadeOut(), comeBack(), repeat(2, sequence(show(whileFading), fadeOut(), comeBack())),
                 call([this] { refresh(); })));
}

}  // namespace game::play
