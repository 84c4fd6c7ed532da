/*
 * Lays out the result panel, then plays the score on it. The constructor places the rows, empty
 * slots and bar; runScoreAction starts a ticker, and each tick moves ScoreCount on and copies its
 * numbers into the labels and the bar. The event that the tick returns decides the rest: an earned
 * star flies to its slot, and the end of the count stops the ticker, shows how the medal came out
 * and leads to the stored callback.
 */
#include "flow/result/ScoreBoard.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr auto Rows = "data_img_kldi_90.png";
constexpr auto Digits = "data/tuffy_bold_italic-charmap.plist";
constexpr auto Star = "data_img_97_02.png";
constexpr auto SmallStar = "data_img_97_03.png";
constexpr auto StarSlot = "data_img_97_04.png";
constexpr auto Medal = "data_img_97_06.png";
constexpr auto MedalSlot = "data_img_97_07.png";
constexpr auto MedalEarned = "data_img_14_49.png";
constexpr auto MedalMissed = "data_img_14_50.png";
constexpr auto BarFrame = "data_img_97_08.png";
constexpr auto Bar = "data_img_14_41.png";
constexpr auto MedalSound = "data/audio/xunzhang.mp3";

// In fractions of the panel.
constexpr double ValueColumn = 0.71;
// From the top down, in the order of ScoreCount's parts, since one index picks both a row's place
// and its number.
constexpr std::array ScoreRows{0.624, 0.53, 0.437};
constexpr double MedalRow = 0.349;

/// Under the bar: one star at its start, two at its half and three at its end, each offset in widths of a star.
struct SmallStarPlace {
    double alongBar;
    double offset;
};
constexpr SmallStarPlace SmallStars[] = {{0, 0.5}, {0.5, -0.5}, {0.5, 0.5}, {1, -1.5}, {1, -0.5}, {1, 0.5}};

void plySound(int star) {
    playSound(sound::Stars.at(star - 1));
}

}  // namespace

ScoreBoard::ScoreBoard(const Rect& panel, const LevelWin& win) : panel_(panel), count_(win), medal_(win.medal) {
    rows_ = add(picture(Rows).at(panel.point(0.5, 0.465)));
    for (std::size_t row = 0; row < ScoreRows.size(); ++row) {
        scoreLabels_[row] = add(words(0, Digits).at(panel.point(ValueColumn, ScoreRows[row])));
    }
    medalSlot_ = add(picture(MedalSlot).at(panel.point(0.865, 0.87)));
    addStarSlots();
    addBar();
}

void ScoreBoard::addStarSlots() {
    const Point middle = panel_.point(0.5, 0.82);
    const Size star = sizeOf(StarSlot);
    const auto addSide = [&](int side) {
        const Point offset(side * 0.84 * star.width, -0.26 * star.height);
        return add(picture(StarSlot).scale(0.8).at(middle + offset * screen.artScale));
    };
    starSlots_ = {addSide(-1), add(picture(StarSlot).scale(0.9).at(middle)), addSide(1)};
}

void ScoreBoard::addBar() {
    const auto frame = add(picture(BarFrame).anchor(anchor::Top).at(panel_.point(0.62, 0.285)));
    bar_ = add(make<ProgressTimer>(Bar).scale(screen.artScale).at(frame->point(0.5, 0.5)));
    for (const auto [alongBar, offset] : SmallStars) {
        const auto star = add(picture(SmallStar).anchor(anchor::Top));
        // The star's own width gives the shift: at the half, -0.5 and 0.5 put two stars side by
        // side about the mark.
        star->setPosition(frame->point(alongBar, -0.1) + Point(offset * star->width(), 0));
    }
}

void ScoreBoard::runScoreAction(std::function<void()> onShown) {
    onShown_ = std::move(onShown);
    ticker_ = every(0.034s, [this] { stepScore(); });
}

void ScoreBoard::stepScore() {
    const ScoreCount::Event event = count_.stepScore();
    for (std::size_t row = 0; row < scoreLabels_.size(); ++row) scoreLabels_[row]->setNumber(count_.shownScores()[row]);
    // The count already includes this star, so stars() is its number from 1, and runStar takes 1
    // off to find the slot.
    if (event == ScoreCount::Event::StarEarned) runStar(count_.stars());
    if (event == ScoreCount::Event::Finished) unStep();
    bar_->setPercentage(100 * count_.barShare());
}

void ScoreBoard::runStar(int star) {
    const Node& slot = *starSlots_[star - 1];
    // Half the filled length: at 60 percent this is 0.3 of the bar's width. stepScore sets the bar
    // only after this call, so the fill is still that of the tick before.
    const Point middleOfFill = bar_->point(bar_->percentage() / 200, 0.5);
    add(picture(Star).scale(1.74).at(middleOfFill))
        ->run(sequence(
            spawn(moveTo(0.7s, slot.position()), easeBackIn(scaleTo(0.7s, slot.scaleX())), rotateBy(0.7s, -360)),
            call([star] { plySound(star); })));
}

void ScoreBoard::unStep() {
    // Without this the next tick would report Finished again, add another medal picture and lead
    // to a second callback.
    ticker_.stop();
    add(picture(medal_ ? MedalEarned : MedalMissed).at(panel_.point(ValueColumn, MedalRow)));
    if (!medal_) {
        after(0.5s, onShown_);
        return;
    }
    playSound(MedalSound);
    const double size = screen.artScale;
    // The callback comes after 0.2 + 0.7 + 0.2 + 0.2 = 1.3 seconds, when the medal has settled in
    // its slot.
    add(picture(Medal).at(screen.centre.x, screen.bottom))
        ->run(sequence(scaleTo(0.2s, 1.2 * size), moveTo(0.7s, medalSlot_->position()), scaleTo(0.2s, 1.3 * size),
                       scaleTo(0.2s, size), call(onShown_)));
}

}  // namespace game
