/*
 * Plays the chosen boosters one at a time from a waiting list. startNext() slides a banner in and
 * then runs the effect for that booster, which changes the level at once or when the banner
 * arrives at the moves panel. Each effect leads back to startNext(), and an empty list calls
 * then_. The callbacks hold this object, so it must live until then.
 */
#include "play/BoosterShow.h"

#include "board/Boosters.h"
#include "play/Effects.h"

namespace game::play {
namespace {

constexpr auto Spark = "MagicBool1.png";
constexpr double BannerDrop = 100;
constexpr Seconds SlideTime = 0.4s;
constexpr Seconds DropTime = 0.7s;

}  // namespace

BoosterShow::BoosterShow(Stage stage, BarrelField& barrels, const Hud& hud, const BoosterFlags& chosen, Then then)
    : stage_(stage), barrels_(barrels), hud_(hud), then_(std::move(then)) {
    for (const Booster booster : Boosters) {
        if (chosen[indexOf(booster)]) waiting_.push_back(booster);
    }
    // With nothing chosen, then_ runs right here, before the constructor has returned, so it must
    // not count on the finished object.
    startNext();
}

void BoosterShow::startNext() {
    // Indexed by indexOf(booster), so the order here must match that numbering.
    static constexpr std::array Effects{&BoosterShow::overProp1Begin, &BoosterShow::overProp2Begin,
                                        &BoosterShow::overProp3Begin};
    if (waiting_.empty()) return then_();
    const Booster booster = waiting_.front();
    waiting_.erase(waiting_.begin());

    // besideScreen() reads both this side and the banner's width, so both must be set before the
    // banner gets its place.
    fromLeft_ = booster == Booster::Water;
    banner_ =
        stage_.host.add(sprite(art::BoosterIcons[indexOf(booster)]).scale(stage_.geometry.playScale).z(depth::Banner));
    banner_->setPosition({besideScreen(1), screen.top - BannerDrop});
    banner_->run(sequence(easeBackOut(moveTo(SlideTime, {screen.centre.x, banner_->y()})),
                          call(std::bind_front(Effects[indexOf(booster)], this))));
}

void BoosterShow::overProp1Begin() {
    const Cells cells = board::applyWaterBooster(stage_.level);
    for (const Coord cell : cells) barrels_.throwDrop(BarrelType::Water, banner_->position(), cell, DropTime);
    // The board holds the water already, but the barrels show it only when the drops land. With no
    // cell to fill there is nothing to wait for.
    stage_.host.after(cells.empty() ? 0s : DropTime, [this] { leave(); });
}

void BoosterShow::overProp2Begin() {
    const board::ColourMerge merge = board::applyColourBooster(stage_.level);
    for (const Coord cell : merge.cells) {
        barrels_[cell].blink(merge.to, merge.from);
        throwSpark(cell);
    }
    // The blink ends by showing the board's new colour. The wait of 2.4 s + 0.1 s = 2.5 s lets it
    // finish before the banner leaves.
    stage_.host.after((merge.cells.empty() ? 0s : Barrel::BlinkTime) + 0.1s, [this] { leave(); });
}

void BoosterShow::throwSpark(Coord cell) const {
    const Point from = banner_->position();
    const Point to = stage_.geometry.centre(cell);
    stage_.host.add(sprite(Spark).at(from).rotation(aim(from, to) + 90).z(depth::Effect))
        ->run(sequence(easeSineOut(moveTo(0.5s, to)), removeSelf()));
}

void BoosterShow::overProp3Begin() {
    const auto addMoves = [this] {
        board::applyMovesBooster(stage_.level);
        hud_.setBouts();
        startNext();
    };
    // addMoves may put the next banner into banner_ before removeSelf() runs. That still removes
    // the old banner, since it acts on the sprite that runs the sequence.
    banner_->run(sequence(spawn(moveTo(0.6s, hud_.movesPanel().point(0.32, 0.5)), scaleTo(0.6s, 0.4 * screen.artScale)),
                          call(addMoves), removeSelf()));
}

void BoosterShow::leave() {
    banner_->run(sequence(easeBackIn(moveTo(SlideTime, {besideScreen(0.6), banner_->y()})), removeSelf()));
    // The slide out takes 0.4 s, so after 0.5 s the next banner has the screen to itself. After
    // the last booster the game goes on while the banner is still sliding.
    stage_.host.after(waiting_.empty() ? 0s : 0.5s, [this] { startNext(); });
}

double BoosterShow::besideScreen(double bannerWidths) const {
    const double distance = banner_->width() * bannerWidths;
    return fromLeft_ ? screen.left - distance : screen.right + distance;
}

}  // namespace game::play
