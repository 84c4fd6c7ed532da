#include "engine/Caches.h"
#include "rules/Guards.h"
#include "shell/store/Database.h"
#include "strategy/guards/GuardManageLayer.h"
#include "strategy/guards/Steps.h"
#include "ui/GradeRise.h"
#include "ui/GuardArt.h"

namespace game {
namespace {

using namespace guardStep;

enum Captions {
    TheRecruits = 37,
    TheValue,
    DismissOne,
    ValueGrows,
    PromoteOne,
    ToTheCities,
    TheGift = 75,
    OpenSkills = 77,
};

constexpr int CheeringType = 2;
constexpr int CheerPoses = 4;
constexpr int CheerZ = 5001;
constexpr Seconds PromotionTime = 1.4s;

Animation cheer() {
    return animationOf(CheerPoses, 0.2s, [](int pose) { return knightOf(CheeringType, pose); });
}

}  // namespace

void GuardManageLayer::grantGiftIfDue() {
    if (!isAtStep(Track::Main, MainAtSkills) || !isAtStep(Track::Cities, GiftDue)) return;
    store::transaction([] {
        rules::grantGiftGuard();
        seveStep(Track::Cities, Encyclopedia);
    });
}

void GuardManageLayer::initRaw() {
    if (isAtStep(Track::Cities, Dismissing)) rawRecruit1();
    if (isAtStep(Track::Cities, Promotion)) rawRecruit2();
    if (!isAtStep(Track::Main, MainAtSkills)) return;
    if (isAtStep(Track::Cities, Encyclopedia)) rawRecruit3(true);
    if (isAtStep(Track::Cities, Reroll)) rawRecruit3(false);
}

bool GuardManageLayer::beginLesson(std::initializer_list<int> guardIds) {
    endLesson();
    if (!std::ranges::all_of(guardIds, [this](int id) { return cards_.contains(id); })) return false;
    list_->scrollToTop(RowList::depthOf(*cardOf(*guardIds.begin())));
    setBarsEnabled(false);
    return true;
}

void GuardManageLayer::endLesson() {
    lesson_->end();
    setBarsEnabled(true);
}

void GuardManageLayer::rawRecruit1() {
    if (!beginLesson({PromotedGuard, SpareGuard, LastRecruit})) return;
    Rect recruits = cardOf(LastRecruit)->worldBox();
    recruits.height *= LastRecruit;
    lesson_->explain(recruits, {TheRecruits}, [this] {
        lesson_->explain(cardOf(PromotedGuard)->valueBox(), {TheValue}, [this] {
            list_->scrollToTop(RowList::depthOf(*cardOf(SpareGuard)) - cardOf(SpareGuard)->height());
            lesson_->demand(cardOf(SpareGuard)->dismissButton(), {DismissOne});
        });
    });
}

void GuardManageLayer::rawRecruit2() {
    if (!beginLesson({PromotedGuard})) return;
    GuardCard* card = cardOf(PromotedGuard);
    lesson_->explain(card->valueBox(), {ValueGrows},
                     [=, this] { lesson_->explain(*card, {PromoteOne}, [=, this] { promote(*card); }); });
}

void GuardManageLayer::promote(GuardCard& card) {
    store::transaction([] {
        rules::promoteAsLesson(PromotedGuard);
        seveStep(Track::Cities, Stationing);
        seveStep(Track::Main, MainAfterPromotion);
    });
    card.showFigures();
    lesson_->hold();
    spotlight().drawTarget(card.worldBox());
    playSound(GradeRise::Fanfare);

    const Point feet = card.face().worldBox().point(0.5, 0.2);
    const auto knight = add(picture(knightOf(CheeringType)).anchor(anchor::Bottom).at(feet).z(CheerZ));
    knight->run(sequence(spawn(animate(cheer()), delay(PromotionTime)), removeSelf()));
    after(PromotionTime, [this] { lesson_->demand(bottomBar().item(ScreenId::Cities), {ToTheCities}); });
}

void GuardManageLayer::rawRecruit3(bool introduce) {
    if (!beginLesson({store::GiftGuardId})) return;
    const GuardCard& card = *cardOf(store::GiftGuardId);
    if (introduce) return lesson_->explain(card, {TheGift}, [this] { rawRecruit3(false); });
    lesson_->demand(card.skillsButton(), {OpenSkills});
}

}  // namespace game
