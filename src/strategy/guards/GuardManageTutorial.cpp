#include "engine/Caches.h"
#include "flow/tutorial/Captions.h"
#include "rules/Guards.h"
#include "shell/store/Database.h"
#include "strategy/guards/GuardManageLayer.h"
#include "ui/GradeRise.h"
#include "ui/GuardArt.h"
#include "ui/Toast.h"

namespace game {
namespace {

constexpr int CheeringType = 2;
constexpr int CheerPoses = 4;
constexpr int CheerZ = 5001;
constexpr Seconds PromotionTime = 1.4s;
/// Below the caption after the lesson's dismissal, the room for the notice of the gold that it brought, which rises
/// this far before it has faded.
constexpr double FarewellRoom = 270;
/// How far above the room's foot the notice stands at first.
constexpr double FarewellLift = 8;

Animation cheer() {
    return animationOf(CheerPoses, 0.2s, [](int pose) { return knightOf(CheeringType, pose); });
}

}  // namespace

void GuardManageLayer::grantGiftIfDue() {
    if (!isAtStep(step::ToGiftGuard) || !isAtStep(step::GiftGuard)) return;
    store::transaction([] {
        rules::grantGiftGuard();
        seveStep(step::Encyclopedia);
    });
}

void GuardManageLayer::initRaw() {
    if (isAtStep(step::Dismissal)) rawRecruit1();
    if (isAtStep(step::Promotion)) rawRecruit2();
    if (!isAtStep(step::ToGiftGuard)) return;
    if (isAtStep(step::Encyclopedia)) rawRecruit3(true);
    if (isAtStep(step::Reroll)) rawRecruit3(false);
}

bool GuardManageLayer::beginLesson(std::initializer_list<int> guardIds) {
    endLesson();
    if (!std::ranges::all_of(guardIds, [this](int id) { return cards_.contains(id); })) return false;
    list_->scrollToTop(RowList::depthOf(*cardOf(*guardIds.begin())));
    setBarsEnabled(false);
    return true;
}

double GuardManageLayer::lessonRoom(double art) {
    return art * screen.artScale + Spotlight::ArrowBob;
}

void GuardManageLayer::openRoomBelow(int guardId) {
    list_->openGapBelow(*cardOf(guardId), lessonRoom(LessonRoom));
}

Point GuardManageLayer::farewellInLesson() const {
    const GuardCard* card = cardOf(firstRecruits::Promoted);
    if (card == nullptr) return screen.centre;
    const double foot = card->worldBox().y - lessonRoom(LessonRoom) - FarewellRoom;
    return {screen.centre.x, foot + FarewellLift + Toast::promptRise};
}

void GuardManageLayer::endLesson() {
    lesson_->end();
    list_->closeGap();
    setBarsEnabled(true);
}

void GuardManageLayer::rawRecruit1() {
    if (!beginLesson({firstRecruits::Promoted, firstRecruits::Dismissed, firstRecruits::Last})) return;
    Rect recruits = cardOf(firstRecruits::Last)->worldBox();
    recruits.height *= firstRecruits::Last;
    // The bubbles stand under the three cards, and then between the first two: under the first's value and above
    // the second's Dismiss.
    const auto roomBelow = [this](int guardId) { return [this, guardId] { openRoomBelow(guardId); }; };
    lesson_->play({
        {.target = recruits, .caption = {caption::NewGuards}, .prepare = roomBelow(firstRecruits::Last)},
        {.target = cardOf(firstRecruits::Promoted)->valueBox(),
         .caption = {caption::GuardsValue},
         .prepare = roomBelow(firstRecruits::Promoted)},
        {.caption = {.number = caption::DismissOne, .side = Caption::Above},
         .button = &cardOf(firstRecruits::Dismissed)->dismissButton()},
    });
}

void GuardManageLayer::rawRecruit2() {
    if (!beginLesson({firstRecruits::Promoted})) return;
    GuardCard& card = *cardOf(firstRecruits::Promoted);
    list_->openGapBelow(card, lessonRoom(LessonRoom) + FarewellRoom);
    lesson_->play({{card.valueBox(), {caption::ValueGrows}}, tellOf(card, {caption::PromoteOne})},
                  [this, &card] { promote(card); });
}

void GuardManageLayer::promote(GuardCard& card) {
    store::transaction([] {
        rules::promoteAsLesson(firstRecruits::Promoted);
        seveStep(step::Stationing);
        seveStep(step::ToCities);
    });
    card.showFigures();
    lesson_->hold();
    list_->closeGap();
    spotlight().drawTarget(card);
    playSound(GradeRise::Fanfare);

    const Point feet = card.face().worldBox().point(0.5, 0.2);
    const auto knight = add(picture(knightOf(CheeringType)).anchor(anchor::Bottom).at(feet).z(CheerZ));
    knight->run(sequence(spawn(animate(cheer()), delay(PromotionTime)), removeSelf()));
    after(PromotionTime, [this] { leadToStationing(); });
}

/// The cards below the last guard's make room, so that the caption stands above the bottom bar over nothing, and its
/// arrow points down at the cities' button over no card.
void GuardManageLayer::leadToStationing() {
    if (const GuardCard* last = lastGuardCard()) list_->openGapBelow(*last, screen.size.height);
    lesson_->demand(bottomBar().item(ScreenId::Cities), {caption::StationYourGuard});
}

void GuardManageLayer::rawRecruit3(bool introduce) {
    if (!beginLesson({store::GiftGuardId})) return;
    const GuardCard& card = *cardOf(store::GiftGuardId);
    openRoomBelow(store::GiftGuardId);
    if (introduce) return lesson_->play({tellOf(card, {caption::GiftGuard})}, [this] { rawRecruit3(false); });
    lesson_->demand(card.skillsButton(), {caption::OpenSkills});
}

}  // namespace game
