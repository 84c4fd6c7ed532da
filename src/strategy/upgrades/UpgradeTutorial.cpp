#include <algorithm>

#include "flow/tutorial/Captions.h"
#include "shell/store/Database.h"
#include "strategy/upgrades/UpgradeLayer.h"

namespace game {
namespace {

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
        tellOf(page().nameStrip(), {caption::WhatUpgradesDo}),
        tellOf(page().costStrip(), Caption::above(caption::UpgradeCosts)),
        {page().effectRows(), Caption::above(caption::UpgradeEffects)},
        askFor(page().upgradeButton(), Caption::above(caption::TakeIt)),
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
    lesson_->demand(page().rightArrow(), {caption::TurnThePage});
}

void UpgradeLayer::rawRecruit3() {
    lesson_->demand(bottomBar().item(ScreenId::LevelMap), Caption::above(caption::BackToTheMap));
}

}  // namespace game
