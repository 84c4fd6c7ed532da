#include <algorithm>

#include "shell/store/Database.h"
#include "strategy/upgrades/UpgradeLayer.h"

namespace game {
namespace {

enum Captions { TheName = 53, TheCosts, TheEffects, TakeIt, TurnThePage, BackToTheMap = 92 };

constexpr Seconds TimeToAdmire = 2s;

}  // namespace

void UpgradeLayer::initRaw() {
    if (isAtStep(step::ToUpgrades)) rawRecruit1();
}

void UpgradeLayer::rawRecruit1() {
    setBarsEnabled(false);
    // The button has its word in its picture, and the dots tell the page: the captions leave both in view.
    spotlight().spare(page().upgradeButton());
    for (const auto& dot : dots_) spotlight().spare(*dot);
    lesson_->play({
        tellOf(page().nameStrip(), {TheName}),
        tellOf(page().costStrip(), Caption::above(TheCosts)),
        {page().effectsBox(), Caption::above(TheEffects)},
        askFor(page().upgradeButton(), Caption::above(TakeIt)),
    });
}

void UpgradeLayer::takeFreeUpgrade() {
    store::transaction([this] {
        seveStep(step::ColourChangeLesson);
        updateData(rules::UpgradeTerms::Free);
    });
    // The next caption waits for the celebration to fade out, so that nothing plays under it.
    after(std::max(TimeToAdmire, celebrationTime()), [this] { rawRecruit2(); });
}

void UpgradeLayer::rawRecruit2() {
    lesson_->demand(page().rightArrow(), {TurnThePage});
}

void UpgradeLayer::rawRecruit3() {
    lesson_->demand(bottomBar().item(ScreenId::LevelMap), Caption::above(BackToTheMap));
}

}  // namespace game
