/*
 * Works the screen of owned cities: levies and their cooldown, stationed guards, auto tasks,
 * giving a city up and unlocking slots. A test prepares the save, opens the screen as a veteran
 * through visit, taps, and checks the purse, the store and what the cards show. City 1 is owned
 * from the start, so a test may levy without preparing one. Rewards are booked early, while the
 * show that presents them is still playing.
 */
#include <fmt/format.h>

#include "flow/SuccessDialog.h"
#include "shop/BuyDiamond.h"
#include "strategy/guards/GuardManageLayer.h"
#include "support/Buttons.h"
#include "support/Cities.h"

namespace support {
namespace {

using namespace game;

constexpr auto TiredSquire = "knight1_1_n.png";

class OwnedCities : public GameTest {
protected:
    Player& visit() { return veteran(40).open(ScreenId::Cities); }
};

TEST_F(OwnedCities, ALevyPaysOnceAndCountsDownUntilTheNext) {
    // At the peak of its grade the city pays 912; as the save has it at first it pays 162.
    ownCity(1, 1);
    visit();
    EXPECT_TRUE(seesText("+912"));

    player.tap(buttons::Levy, 0, 1.4s).shoot("cities-levy").tap(cityCard(1).levyButton());
    EXPECT_FALSE(alertShown()) << "the screen takes no tap during the show";
    EXPECT_EQ(GlobalSchedule::gold(), 10912);
    expectMoneyAgrees();
    EXPECT_TRUE(seesText(fmt::format("{}/20", store::city(1).popularFeelings)));
    EXPECT_TRUE(seesText("01:5"));
    EXPECT_FALSE(seesPicture(ReadyMark));

    player.wait(120s);
    EXPECT_TRUE(seesPicture(ReadyMark));
}

TEST_F(OwnedCities, LeviedGoldIsKeptWhenTheScreenGoesDuringTheShow) {
    // Leaving after 0.2 seconds cuts the show short; the 162 gold must already be in the save.
    visit().tap(buttons::Levy, 0, 0.2s).open(ScreenId::Guards);
    EXPECT_EQ(GlobalSchedule::gold(), 10162);
    expectMoneyAgrees();
}

TEST_F(OwnedCities, ACooldownCostsDiamondsAndALevyNeedsGoodwill) {
    // The price falls with the time left: about two minutes cost four diamonds, which three can't
    // pay, and after another 30 seconds three are enough.
    save::setMoney(0, 3);
    visit().tap(buttons::Levy, 0, 3s).tap(buttons::Levy).tap(art::Ok);
    EXPECT_EQ(alertShown(), Alert::DiamondsMissing) << "two minutes cost four";

    player.tap(art::Close).wait(30s).tap(buttons::Levy).tap(art::Ok);
    EXPECT_EQ(GlobalSchedule::diamonds(), 0);
    expectMoneyAgrees();
    EXPECT_TRUE(seesPicture(ReadyMark));

    player.tap(buttons::Levy);
    EXPECT_EQ(alertShown(), Alert::NoGoodwill);
    EXPECT_THAT(player.events(networkUtil::Event::Levy),
                testing::ElementsAre("0|0|0|0", "2|0|0|0", "2|0|0|0", "3|0|0|0", "1|0|0|0"));
}

TEST_F(OwnedCities, ACooldownThatRunsOutDuringTheQuestionCostsNothing) {
    visit().tap(buttons::Levy, 0, 3s).tap(buttons::Levy);
    ASSERT_EQ(alertShown(), Alert::EndCooldown);
    const int diamonds = GlobalSchedule::diamonds();
    // The cooldown ends while the question is still open, so Ok must look at the time again before
    // it charges.
    player.machine.clock.advance(2min);
    player.wait(1.1s).tap(art::Ok);
    EXPECT_EQ(GlobalSchedule::diamonds(), diamonds);
    EXPECT_TRUE(seesPicture(ReadyMark));
}

TEST_F(OwnedCities, AGuardMovesBetweenCitiesAndRelievesAnother) {
    ownCity(2, 2);
    hire({.id = 1, .cityId = 1, .name = "Ada"});
    hire({.id = 2, .cityId = 2, .name = "Bob"});
    visit().tap(cityCard(1).post(0)).tap(buttons::MoveGuard);

    EXPECT_EQ(cityCard(1).post(0).guardId(), 2);
    EXPECT_EQ(cityCard(2).post(0).guardId(), 0);
    EXPECT_FALSE(seesText("Ada"));
    EXPECT_THAT(shownTexts(), testing::Contains("Bob").Times(1));
}

TEST_F(OwnedCities, AnAutoTaskTiresItsGuardsAndBringsTheNextTask) {
    ownCity(1, 4);
    store::setCityFigures(1, 5, 800);
    hire({.id = 1, .strength = 1, .cityId = 1});
    hire({.id = 2, .type = 6, .cityId = 1, .grade = 14});
    hire({.id = 3, .type = 2, .strength = 0, .cityId = 1});
    visit();
    // Read before the tap, because the tap puts the next task in its place and the expected
    // rewards are those of this one.
    const store::Task task = store::task(1).value();

    const auto showsRewardedCity = [&] {
        EXPECT_TRUE(seesText(fmt::format("{}/1393", 800 + task.jingyan)));
        EXPECT_TRUE(seesText(fmt::format("{}/20", 5 + task.minxin)));
    };
    player.tap(buttons::Auto, 0, 0s);
    // The city has its rewards from the tap on, while the show plays the task that was done.
    showsRewardedCity();
    player.wait(1.3s).shoot("cities-auto-task-1").wait(1.2s).shoot("cities-auto-task-2");
    player.wait(1.5s).shoot("cities-auto-task-3").waitFor<SuccessDialog>().wait(8s).tap(art::Ok);
    // One point of ten is spent by the guard who went. Guard 3 had none, so he earned nothing.
    EXPECT_EQ(store::guard(2).strength, 9);
    EXPECT_EQ(store::guard(3).experience, 1000) << "he stayed at home";
    showsRewardedCity();
    EXPECT_TRUE(store::task(1));
    EXPECT_TRUE(seesPicture(TiredSquire));

    player.machine.clock.advance(24h);
    player.wait(2s);
    EXPECT_FALSE(seesPicture(TiredSquire)) << "however much strength came back at once";
}

TEST_F(OwnedCities, ARefusedTaskSaysWhy) {
    visit().tap(buttons::Auto);
    EXPECT_EQ(alertShown(), Alert::GuardsTooWeak);

    hire({.id = 1, .strength = 0, .cityId = 1, .grade = 20});
    visit().tap(buttons::Auto);
    EXPECT_EQ(alertShown(), Alert::GuardExhausted);
    player.tap(art::Ok);
    EXPECT_TRUE(showing<GuardManageLayer>());

    for (int id = 2; id <= 30; ++id) hire({id});
    for (const auto* way : {buttons::Auto, buttons::Play}) {
        // Guard 1 is still exhausted, so the check for room comes before the one for strength.
        visit().tap(way);
        EXPECT_EQ(alertShown(), Alert::NoRoomForRecruits) << way;
    }
}

TEST_F(OwnedCities, AnyCityButTheLastCanBeGivenUp) {
    ownCity(2, 3);
    hire({.id = 1, .cityId = 1});
    visit();
    const Rect firstRow = cityCard(1).worldBox();
    player.tap(buttons::GiveUp).tap(art::Ok);
    EXPECT_FALSE(store::city(1).owned);
    EXPECT_FALSE(seesText("Ben"));
    EXPECT_EQ(cityCard(2).worldBox(), firstRow);

    player.tap(buttons::GiveUp).shoot("cities-last-city-stays");
    EXPECT_TRUE(seesText(message("key60")));
    EXPECT_FALSE(alertShown());
}

TEST_F(OwnedCities, AnExtraSlotUnlocksForTenDiamondsOrLeadsToTheShop) {
    // Ten diamonds go for the first slot; 9 are left for the second, so slot 7 stays locked.
    save::setMoney(10000, 19);
    visit().shoot("cities-empty").tap(art::Card).tap(art::Ok);
    EXPECT_EQ(GlobalSchedule::diamonds(), 9);
    expectMoneyAgrees();
    EXPECT_EQ(picturesOf(art::Padlock).size(), 1U);

    player.tap(art::Card).tap(art::Ok);
    EXPECT_TRUE(showing<BuyDiamond>());
    EXPECT_TRUE(store::city(7).extra);
}

TEST_F(OwnedCities, ACityWhoseGradeHasNoFiguresPaysNothing) {
    // Without its row the grade has no limits and no levy, so the screen must cope with zeros.
    store::execute("delete from cityGrade where id = 1");
    visit();
    EXPECT_TRUE(seesText("0/0"));
    player.tap(buttons::Levy, 0, 3s).tap(buttons::Auto);
    EXPECT_EQ(GlobalSchedule::gold(), 10000);
    EXPECT_EQ(alertShown(), Alert::GuardsTooWeak);
}

TEST_F(OwnedCities, TheLastOfSevenFullCitiesIsInReach) {
    const std::array names{"Wren", "Osric", "Ben", "Benkitsam", "Hilda"};
    int guard = 0;
    for (int id = 1; id <= 7; ++id) {
        // Cities 6 and 7 share grade 6, the highest used here.
        const int grade = std::min(id, 6);
        ownCity(id, grade);
        for (int post = 0; post < store::cityGrade(grade).guardSlots; ++post, ++guard) {
            // The counter runs on across cities. At 7 it makes guard 8 with type 1 + 7 % 6 = 2,
            // strength 7 % 7 = 0 and the name at 7 % 5 = 2, Ben.
            hire({guard + 1, 1 + guard % 6, guard % 7, id, 8, {1}, names.at(static_cast<std::size_t>(guard % 5))});
        }
    }
    visit()
        .shoot("cities-full-top")
        .scrollTo(cityCard(7).levyButton())
        .shoot("cities-full-bottom")
        .tap(cityCard(7).levyButton());
    EXPECT_EQ(GlobalSchedule::gold(), 10000 + 24966);
}

}  // namespace
}  // namespace support
