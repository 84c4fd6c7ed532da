/*
 * Plays the score first and then decides what follows it. The buttons are disabled until the
 * score's callback reaches setMealLine, which either opens the notice of upgrades or enables them
 * and goes on to a tutorial pointer or an offer. Closing the notice comes back through
 * _backlevelX, which picks up the same chain. Whether the level was skipped or played decides
 * which delegate method a button calls.
 */
#include "flow/result/LevelSuccess.h"

#include "flow/LevelLessons.h"
#include "flow/UpdateWarning.h"
#include "flow/result/ScoreBoard.h"
#include "flow/tutorial/Captions.h"
#include "rules/Upgrades.h"
#include "shell/store/Levels.h"
#include "shop/PopDialog.h"

namespace game {
namespace {

constexpr auto Title = "data_img_97_05.png";
constexpr int FirstNoticeLevel = 4;
constexpr int FirstOfferLevel = 14;
/// The stars and the medal fly in front of the buttons.
constexpr int ScoreZ = 9999;
/// Under Back there is room for a small bubble only, and the play screen's guard shows its name beside it.
constexpr double BackCaptionScale = 0.9;

using lesson::Excursion;
using lesson::Excursions;

// The level alone isn't enough: when the tutorial isn't at the excursion's step, as on a later
// replay, the result is null.
const Excursion* excursionAfter(int level) {
    const auto found = std::ranges::find(Excursions, level, &Excursion::level);
    return found != Excursions.end() && GlobalSchedule::isAtStep(found->due) ? &*found : nullptr;
}

}  // namespace

LevelSuccess::LevelSuccess(SuccessDialogDelegate& delegate, const LevelWin& win)
    : SuccessDialog(delegate), level_(win.level), skipResult(win.skipped) {
    add(picture(Title).at(panel_->point(0.5, 1.02)));
    addButtons();
    dialogMenu->setEnabled(false);
    ScoreBoard* const score = add(make<ScoreBoard>(panel_->box(), win).z(ScoreZ)).get();
    score_ = score;
    after(1.2s, [this, score] { score->runScoreAction([this] { setMealLine(); }); });
}

void LevelSuccess::addButtons() {
    const auto addButton = [this](ButtonArt art, double across, std::function<void()> onward) {
        const auto item = closingButton(art, std::move(onward)).scale(0.9).anchor(anchor::Bottom);
        return dialogMenu->add(item.at(panel_->point(across, 0.05)));
    };
    // After the last level next_ stays empty and Back takes the middle.
    const bool hasNext = level_ < store::LevelCount;
    if (hasNext) next_ = addButton(art::Next, 0.72, [this] { nextLevelCallback(); });
    back_ = addButton(art::Back, hasNext ? 0.28 : 0.5, [this] { cancelMenuCallback(); });
}

void LevelSuccess::nextLevelCallback() {
    skipResult ? delegate_.toNext() : delegate_.runEnterLevel();
}

void LevelSuccess::cancelMenuCallback() {
    // Stored before the delegate is called, so that what it opens finds the tutorial at the new
    // step.
    if (const Excursion* excursion = excursionAfter(level_)) seveStep(excursion->onLeaving);
    skipResult ? delegate_.toBack() : delegate_._backlevel();
}

void LevelSuccess::setMealLine() {
    const bool unlocksUpgrade = !rules::newlyUnlockedGrades(level_).empty();
    if (unlocksUpgrade) rules::recountOpenUpgrades();

    const Excursion* excursion = excursionAfter(level_);
    // An excursion takes precedence over the notice, and below level 4 the open upgrades are
    // recounted without one. The buttons stay disabled during the short wait, until
    // runupdateDialog enables them.
    if (unlocksUpgrade && level_ >= FirstNoticeLevel && !excursion) {
        after(0.4s, [this] { runupdateDialog(); });
        return;
    }
    dialogMenu->setEnabled(true);
    if (excursion) return pointAtBack(excursion->caption);
    if (level_ == lesson::firstLessonLevel() && GlobalSchedule::isRawRecruit) return pointAtNext();
    // No offer may get in the way while the tutorial is sending the player to the first upgrade.
    if (!isFirstUpgradeWaiting()) xinshoulibao();
}

void LevelSuccess::runupdateDialog() {
    dialogMenu->setEnabled(true);
    open(make<UpdateWarning>(*this, level_));
}

// The step is checked only now, because the lesson inside the notice can move the tutorial to
// ToUpgrades while it is open.
void LevelSuccess::_backlevelX() {
    isFirstUpgradeWaiting() ? pointAtBack(caption::GetThatUpgrade) : xinshoulibao();
}

void LevelSuccess::xinshoulibao() {
    if (level_ < FirstOfferLevel) return;
    // Having no offer is a normal answer, and then nothing opens.
    if (const auto offer = rules::nextOfferAfterWin()) {
        open(make<PopDialog>(*this, *offer), entrance::GiftPack);
    }
}

bool LevelSuccess::isFirstUpgradeWaiting() const {
    return level_ == lesson::FirstUpgradeLevel && isAtStep(step::ToUpgrades);
}

void LevelSuccess::pointAtNext() {
    // With Back disabled, the first lesson can only go on to the next level.
    back_->setEnabled(false);
    spotlight().drawTarget(*next_);
    spotlight().showArrow(next_->point(0.5, 1.9), Caption::Above);
}

/// The caption leaves the score in view.
void LevelSuccess::pointAtBack(int caption) {
    // The reverse of pointAtNext: here the player has to leave, so Next is disabled.
    next_->setEnabled(false);
    spotlight().spare(score_->rows());
    spotlight().showTarget(*back_, {.number = caption, .side = Caption::Above, .scale = BackCaptionScale});
}

}  // namespace game
