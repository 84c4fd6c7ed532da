/*
 * Plays the city track of the tutorial as a pupil would. A test sets the step with resumeAt,
 * follows captions and picture lessons by tapping what the spotlight lights, then checks the step,
 * the gold or the screen it has led to. The save outlives a second resumeAt within one test, which
 * is how resumed lessons are tried.
 */
#include <fmt/format.h>

#include "flow/StartGame.h"
#include "flow/SuccessDialog.h"
#include "flow/tutorial/Captions.h"
#include "strategy/guards/GuardManageLayer.h"
#include "support/Buttons.h"
#include "support/Cities.h"

namespace support {
namespace {

using namespace game;

class CityLessons : public GameTest {
protected:
    Player& resumeAt(int step, ScreenId screen = ScreenId::Cities) { return pupil(31, 10, step, 8).open(screen); }

    // A picture that doesn't show ends this loop but not the calling test, because ASSERT_TRUE
    // returns from the function it stands in.
    void followPictures(std::initializer_list<int> numbers) {
        for (const int number : numbers) {
            ASSERT_TRUE(seesPicture(fmt::format("data_img_03_{}.png", number))) << number;
            player.shoot(fmt::format("caption-{}-cities", number)).tapSpotlight(2.5s);
        }
    }

    static int step() { return GlobalSchedule::getStep(Track::Cities); }
};

TEST_F(CityLessons, LeadFromTheFirstLevyToTheFirstTask) {
    resumeAt(1).followCaptions("cities", {caption::FirstCity});
    followPictures({1001});
    player.followCaptions("cities", {caption::CitiesPay});
    player.tap(buttons::Play).tap(ScreenId::LevelMap).back();
    followPictures({1002});
    player.back();
    followPictures({1003});
    EXPECT_EQ(GlobalSchedule::gold(), 10162);
    player.followCaptions("cities", {caption::Cooldown, caption::CityProsperity, caption::RaisingProsperity});
    EXPECT_EQ(step(), 2);
    player.followCaptions("cities", {caption::WinningGoodwill});
    followPictures({1004, 1005});
    player.followCaptions("cities", {caption::TapPlay});
    EXPECT_TRUE(showing<StartGame>());
}

TEST_F(CityLessons, TheLevyLessonGoesOnWhenItsLevyWasTakenBeforeARestart) {
    // The first run takes the levy and the second goes back to step 1 with the city still cooling
    // down. Its levy tap must then pass without the question that a cooling city raises.
    for (int run = 1; run <= 2; ++run) {
        resumeAt(1).tapSpotlight().tapSpotlight().tapSpotlight().tapSpotlight();
        EXPECT_FALSE(alertShown());
        player.waitUntil([] { return litSpotlight() != nullptr; }, 3s).tapSpotlight();
        EXPECT_EQ(litSpotlight()->caption(), caption::Cooldown);
    }
}

TEST_F(CityLessons, LeadToTheGuardsAndOnToStationingAndTheAutoTask) {
    // The guard as the promotion lesson in GuardScreen leaves him: number 1, grade 6.
    hire({.id = 1, .type = 2, .grade = 6});
    resumeAt(3).followCaptions("cities", {caption::FiguresRose, caption::TapGuards});
    EXPECT_TRUE(showing<GuardManageLayer>());

    resumeAt(5).followCaptions(
        "cities", {caption::StationYourGuard, caption::ChooseThePromoted, caption::OnDuty, caption::TapAuto});
    EXPECT_EQ(step(), 7);
    EXPECT_EQ(GlobalSchedule::getStep(Track::Main), 11);
    player.waitFor<SuccessDialog>().wait(8s).tap(art::Ok).tap(ScreenId::Guards);
    EXPECT_TRUE(showing<GuardManageLayer>());
}

TEST_F(CityLessons, TwoFreeProbesLeadToTheFirstBattle) {
    // With nothing to spend, a probe at the usual 1000 gold would be refused, so getting to the
    // battle proves both were free.
    save::setMoney(0, 0);
    resumeAt(7, ScreenId::Exploration)
        .followCaptions("exploration",
                        {caption::TapScout, caption::NoLuck, caption::TapScout, caption::CityFound, caption::TapKeep,
                         caption::CampProsperity, caption::BattlesPerStar, caption::TapFight});
    EXPECT_EQ(store::cityPosition(1).grade, 2);
    EXPECT_EQ(step(), 8);
    EXPECT_TRUE(showing<StartGame>());

    besiege(1, 2, 1);
    resumeAt(9, ScreenId::Exploration).followCaptions("exploration", {caption::OneMoreBattle});
    EXPECT_TRUE(showing<StartGame>());
}

TEST_F(CityLessons, TheTapThatEndsTheLastLessonPressesNothing) {
    ownCity(2, 2);
    // This tap lands on a locked card. It must end the lesson without raising the unlock question,
    // which the same tap raises further down.
    resumeAt(10).shoot("caption-69-cities").tap(art::Card);
    EXPECT_FALSE(alertShown());
    EXPECT_EQ(step(), 11);
    EXPECT_EQ(GlobalSchedule::getStep(Track::Main), 16);
    player.tap(art::Card);
    EXPECT_EQ(alertShown(), Alert::UnlockCitySlot);
}

TEST_F(CityLessons, AStepWhoseCityIsMissingLeavesTheScreenFree) {
    // Steps 8 and 9 need a found city and step 10 a second owned one; none is in the save here.
    for (const auto& [at, screen] :
         {std::pair(8, ScreenId::Exploration), {9, ScreenId::Exploration}, {10, ScreenId::Cities}}) {
        resumeAt(at, screen);
        EXPECT_FALSE(litSpotlight()) << at;
        player.tap(ScreenId::Guards);
        EXPECT_TRUE(showing<GuardManageLayer>()) << at;
    }
    EXPECT_EQ(step(), 11) << "or the level map would go on pointing at the cities";
}

}  // namespace
}  // namespace support
