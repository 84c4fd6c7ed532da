/*
 * Drives the guards screen by taps: opening locked places, dismissing and selling guards,
 * refilling strength, re-rolling skills, and the tutorial lessons that run there. A test puts what
 * it needs into the save, opens the screen as a veteran or a pupil, taps, and compares the store,
 * the purse and the sprites with what it expects.
 */
#include "flow/tutorial/Captions.h"
#include "rules/Guards.h"
#include "strategy/guards/GuardManageLayer.h"
#include "support/Buttons.h"
#include "support/GameTest.h"
#include "support/Guards.h"
#include "ui/alertDialog.h"

namespace {

using namespace game;
using namespace support;
using testing::ElementsAre;

constexpr auto DiamondOffer = "data_img_14_06_06_016.png";
constexpr auto PriceSign = "data_img_11_07.png";

/// Where the re-roll dialog's locks, price and Re-roll stand, from the top down.
std::vector<Rect> rerollPanelLayout() {
    // The order counts: front() is the uppermost lock and back() the Re-roll button, which the
    // layout test relies on.
    std::vector<Rect> boxes;
    for (const auto picture : {buttons::Lock, PriceSign, buttons::Reroll}) {
        for (const Sprite* part : picturesOf(picture)) boxes.push_back(part->worldBox());
    }
    return boxes;
}

/// The same, but for rounding.
bool sameLayout(const std::vector<Rect>& one, const std::vector<Rect>& other) {
    constexpr double Rounding = 0.01;
    return std::ranges::equal(one, other, [](const Rect& a, const Rect& b) {
        return std::abs(a.x - b.x) < Rounding && std::abs(a.y - b.y) < Rounding;
    });
}

class GuardScreen : public GameTest {
protected:
    Player& openGuards(int highestLevel = 30) { return veteran(highestLevel).open(ScreenId::Guards); }

    Player& openInTutorial(int main, int cities) { return pupil(35, main, cities, 1).open(ScreenId::Guards); }

    static GuardCard& card(int id) { return *find<GuardManageLayer>()->cardOf(id); }
    Player& dismiss(int id) { return player.tap(card(id).dismissButton()).tap(art::Ok); }
    /// The top bar's button has the same picture.
    Player& refill() { return player.tap(buttons::MoreDiamonds, 1); }
};

TEST_F(GuardScreen, ALockedPlaceOpensForTenDiamondsOrLeadsToTheShop) {
    // Opening takes ten, so 19 diamonds open place 31 and the 9 left don't open place 32.
    save::setMoney(0, 19);
    openGuards().shoot("guards-empty");
    player.tap(art::Card).tap(art::Ok);
    EXPECT_EQ(picturesOf(art::Padlock).size(), 4U);
    EXPECT_FALSE(store::guard(31).locked);

    player.tap(art::Card).tap(art::Ok);
    EXPECT_TRUE(seesPicture(DiamondOffer));
    EXPECT_TRUE(store::guard(32).locked);
    EXPECT_EQ(GlobalSchedule::diamonds(), 9);
    expectMoneyAgrees();
}

TEST_F(GuardScreen, AFullListOpensAtItsFocusAndKeepsItsPlaceAfterADismissal) {
    for (int id = 1; id <= 35; ++id) {
        // The fields are id, type, strength, city, grade, skills and name. Guard 2 gets type 1 + 6
        // % 6 = 1, strength 14 % 11 = 3, city 1 and grade 20 - 7 % 20 = 13; the whole list covers
        // types 1 to 6 and grades 1 to 20.
        hire({id,
              1 + (id + 4) % 6,
              id * 7 % 11,
              id < 3 ? 1 : 0,
              20 - (id - 1) * 7 % 20,
              {1},
              id == 2 ? "Benkitmax" : "Kit"});
    }
    store::addGuardExperience(2, 1200);
    openGuards().shoot("guards-full");
    player.open(GuardManageLayer::scene(20));
    const double top = card(20).worldBox().top();
    EXPECT_NEAR(top, find<RowList>()->worldBox().top(), 1);

    dismiss(21).shoot("guards-dismissed");
    EXPECT_NEAR(card(20).worldBox().top(), top, 1);
    EXPECT_EQ(findAll<GuardCard>().size(), 34U);
}

TEST_F(GuardScreen, StrengthComesBackWithTimeOrForDiamonds) {
    hire({.id = 1, .type = 4, .strength = 1});
    veteran(30);
    // Spending his last point leaves him exhausted, with the other face and a timer that has just
    // begun.
    rules::spendStrength({store::guard(1)});
    player.open(ScreenId::Guards);
    EXPECT_EQ(card(1).face().picture(), "data_img_04_004_2.png");
    // Matches any time from 02:50 to 02:59, since a moment passes before the look.
    EXPECT_TRUE(seesText("02:5"));

    // Away for two points at once.
    player.machine.clock.advance(6min);
    player.wait(1.1s);
    EXPECT_TRUE(seesText("2/10"));
    EXPECT_EQ(card(1).face().picture(), "data_img_04_004.png");

    // A third comes back while the question is open, and isn't paid for.
    refill().machine.clock.advance(3min);
    player.wait(1.1s).tap(art::Ok);
    EXPECT_TRUE(seesText("10/10"));
    EXPECT_EQ(picturesOf(buttons::MoreDiamonds).size(), 1U);
    // Eight points were missing when the question opened and seven when it was answered: 7 x 2 =
    // 14 diamonds, not 16.
    EXPECT_EQ(GlobalSchedule::diamonds(), 50 - 14);
    expectMoneyAgrees();
    player.restart();
    EXPECT_EQ(store::guard(1).strength, 10);
}

TEST_F(GuardScreen, SellingSparesPaysOnlyForSparesThatAreStillThere) {
    for (const Hire& guard : {Hire{1}, {2, 2}, {3, 3}, {4, 4}, {.id = 5, .cityId = 1}, {.id = 6, .grade = 2}})
        hire(guard);
    openGuards();
    dismiss(2);
    EXPECT_EQ(GlobalSchedule::gold(), 10000 + 900);

    player.tap(buttons::SellSpares).shoot("guards-spares-sold");
    EXPECT_TRUE(seesText("2. You got 1800 gold"));
    player.tap(buttons::SellSpares);
    EXPECT_EQ(GlobalSchedule::gold(), 10000 + 900 + 1800);
    // Six guards, less one dismissed and two sold at 900 each. The second sale finds no more
    // spares and pays nothing, yet is recorded like the first.
    EXPECT_EQ(findAll<GuardCard>().size(), 3U);
    EXPECT_THAT(player.events(networkUtil::Event::GuardDismissed), ElementsAre("0|0|0|0", "1|0|0|0", "1|0|0|0"));
    expectMoneyAgrees();
}

TEST_F(GuardScreen, SkillsStayClosedUntilLevel25) {
    hire({1});
    openGuards(24).tap(card(1).skillsButton());
    EXPECT_FALSE(showing<GuardRefreshTechnical>());
    EXPECT_TRUE(seesText("level 25"));
}

TEST_F(GuardScreen, ARerollKeepsLockedSkillsChargesForThemAndShowsTheNewAbility) {
    hire({.id = 1, .type = 6, .skills = {3, 17, 9, 24}});
    // With two locks a re-roll costs 1200, so 1300 pays for one and leaves 100.
    save::setMoney(1300, 0);
    openGuards().tap(card(1).skillsButton()).tap(buttons::Lock, 0).tap(buttons::Lock, 2).shoot("guards-reroll");
    EXPECT_TRUE(seesText("1200"));

    player.tap(buttons::Reroll);
    EXPECT_THAT(skillsOf(1), ElementsAre(3, testing::_, 9, testing::_));
    for (const auto& slot : store::skillSlots(1)) EXPECT_TRUE(seesText(slot.skill.brief));
    EXPECT_GE(store::guard(1).ability, 3400);
    EXPECT_TRUE(seesText(std::to_string(200 + store::guard(1).ability)));
    expectMoneyAgrees();

    const auto skills = skillsOf(1);
    player.tap(buttons::Reroll);
    EXPECT_TRUE(seesText("1100 more gold"));
    // Now all four skills are locked, and a re-roll has nothing to draw: no gold goes and the
    // short purse isn't mentioned. The events tell the cases apart: 0 for a re-roll, 1 for missing
    // gold, 2 for nothing to draw.
    player.tap(art::Close).tap(buttons::Lock, 1).tap(buttons::Lock, 3).tap(buttons::Reroll);
    EXPECT_FALSE(showing<alertDialog>());
    EXPECT_EQ(skillsOf(1), skills);
    EXPECT_EQ(GlobalSchedule::gold(), 100);
    EXPECT_THAT(player.events(networkUtil::Event::SkillReroll), ElementsAre("0|0|0|0", "1|0|0|0", "2|0|0|0"));
}

TEST_F(GuardScreen, TheLastCardRisesAboveItsRerollAndTheListComesBackAfterwards) {
    // Number 35 ends the list, so without the lift he would stay at its lower edge, where he is
    // again after the dialog closes.
    for (int id = 29; id <= 35; ++id) hire({id});
    openGuards().tap(card(35).skillsButton()).shoot("guards-reroll-one-skill");
    const Rect view = find<RowList>()->worldBox();
    EXPECT_NEAR(card(35).worldBox().top(), view.top(), 1);

    player.tap(buttons::AllSkills).tap(art::Close).tap(art::Close);
    EXPECT_NEAR(card(35).worldBox().y, view.y, 1);
    dismiss(35);
    EXPECT_FALSE(store::guard(35).owned);
}

TEST_F(GuardScreen, TheTutorialDismissesOneRecruitAndPromotesAnother) {
    for (const Hire& guard : {Hire{1, 2}, {2}, {3}}) hire(guard);
    openInTutorial(9, 3);
    player.followCaptions("guards", {caption::NewGuards, caption::GuardsValue});
    // None of these taps is on the spotlight, so none may do anything; the caption that follows
    // shows the lesson still waiting.
    player.tap(card(1).dismissButton()).tap(buttons::SellSpares).tap(ScreenId::LevelMap).back();
    player.followCaptions("guards", {caption::DismissOne, alertDialog::DismissalCaption, caption::ValueGrows});
    EXPECT_FALSE(store::guard(2).owned);

    // The dismissal is done, so the lesson resumes after it and doesn't ask for a second one.
    player.restart().open(ScreenId::Guards);
    player.followCaptions("guards", {caption::ValueGrows});
    player.shoot("caption-41-guards").tapSpotlight(0.5s).shoot("guards-promotion").wait(1s).shoot("caption-42-guards");
    EXPECT_EQ(store::guard(1).grade, 6);
    // Both tracks have moved by the end of the promotion, before the last tap leaves for another
    // screen.
    EXPECT_TRUE(GlobalSchedule::isAtStep({Track::Cities, 5}) && GlobalSchedule::isAtStep({Track::Main, 10}));
    player.tapSpotlight();
    EXPECT_FALSE(showing<GuardManageLayer>());
}

TEST_F(GuardScreen, TheTutorialEndsWithTwoFreeRerollsOfTheGiftGuard) {
    for (int id = 1; id <= 6; ++id) hire({id});
    openInTutorial(18, 11);
    player.followCaptions("guards",
                          {caption::GiftGuard, caption::OpenSkills, caption::TapAllSkills, caption::SkillsAtWork,
                           caption::AnEntry, caption::SkillGrades, caption::TapClose, caption::RerollPrice});

    // After a restart the lesson starts again at the skills button and skips the tour of the skill
    // list.
    player.restart().open(ScreenId::Guards);
    player.followCaptions("guards", {caption::OpenSkills, caption::RerollPrice, caption::SkillLock, caption::LocksCost,
                                     caption::TapReroll, caption::FirstDraw});
    // The two draws of the lesson are fixed, 4 and then 8 in the first slot, and cost nothing.
    EXPECT_EQ(skillsOf(store::GiftGuardId).front(), 4);
    player.followCaptions("guards", {caption::TapReroll, caption::SecondDraw, caption::Farewell});
    EXPECT_EQ(skillsOf(store::GiftGuardId).front(), 8);
    EXPECT_EQ(GlobalSchedule::gold(), 10000);
    EXPECT_EQ(litSpotlight(), nullptr);

    player.tap(buttons::Reroll).tap(art::Close).tap(ScreenId::Settings);
    EXPECT_FALSE(showing<GuardManageLayer>());
    EXPECT_EQ(GlobalSchedule::gold(), 9600);
    player.restart();
    EXPECT_FALSE(GlobalSchedule::isRawRecruit);
}

TEST_F(GuardScreen, TheRerollLessonMovesThePanelsMiddleOnlyWhileACaptionNeedsItsRoom) {
    for (int id = 1; id <= 6; ++id) hire({id});
    openInTutorial(18, 11).followCaptions("guards", {caption::GiftGuard, caption::OpenSkills});
    player.waitForCaption(caption::TapAllSkills);
    const std::vector<Rect> aboveAllSkills = rerollPanelLayout();
    player.followCaptions("guards", {caption::TapAllSkills, caption::SkillsAtWork, caption::AnEntry,
                                     caption::SkillGrades, caption::TapClose});
    player.waitForCaption(caption::RerollPrice);
    const std::vector<Rect> atRest = rerollPanelLayout();
    ASSERT_EQ(aboveAllSkills.size(), atRest.size());
    EXPECT_EQ(aboveAllSkills.front(), atRest.front());
    // Here Re-roll has risen while the locks stay put. For the lock's caption below it is the
    // other way round: the locks sink and Re-roll stays.
    EXPECT_GT(aboveAllSkills.back().top(), atRest.back().top());

    player.tapSpotlight().waitForCaption(caption::SkillLock);
    const std::vector<Rect> aboveTheLock = rerollPanelLayout();
    EXPECT_LT(aboveTheLock.front().top(), atRest.front().top());
    EXPECT_EQ(aboveTheLock.back(), atRest.back());

    player.tapSpotlight().tapSpotlight().waitForCaption(caption::TapReroll);
    EXPECT_TRUE(sameLayout(rerollPanelLayout(), atRest));
}

TEST_F(GuardScreen, ATutorialStepWithoutItsGuardShowsNothingAndLeavesInputOn) {
    // No guard is hired here, and each of these steps needs one. If the lesson held on to input,
    // the tap on Settings would go nowhere.
    for (const int step : {3, 4, 12, 13}) {
        openInTutorial(18, step);
        EXPECT_EQ(litSpotlight(), nullptr) << step;
        player.tap(ScreenId::Settings);
        EXPECT_FALSE(showing<GuardManageLayer>()) << step;
    }
}

}  // namespace
