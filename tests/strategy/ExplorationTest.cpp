/*
 * Tries the exploration screen, where gold buys a probe that may bring a recruit, a city or
 * nothing. What a probe finds is left to chance, so tests loop until they have what they need, or
 * show the find directly. A found city is kept in a position, fought for, and taken over into a
 * slot of the cities screen.
 */
#include <fmt/format.h>

#include "shop/BuyDiamond.h"
#include "strategy/guards/GuardManageLayer.h"
#include "support/Buttons.h"
#include "support/Cities.h"

namespace support {
namespace {

using namespace game;

class Exploration : public GameTest {
protected:
    Player& visit() { return veteran(40).open(ScreenId::Exploration); }
};

TEST_F(Exploration, AProbeNeedsRoomForARecruitAndThenItsGold) {
    // One probe costs 1000, so 1999 pays for the first and leaves 999, too little for the next.
    save::setMoney(1999, 0);
    visit().shoot("exploration-empty").tap(buttons::Scout, 0, 0.1s).shoot("exploration-searching");
    player.tap(buttons::Scout).wait(3s);
    EXPECT_EQ(GlobalSchedule::gold(), 999) << "the second tap came during the search";
    expectMoneyAgrees();

    visit().tap(buttons::Scout);
    EXPECT_EQ(alertShown(), Alert::GoldMissing);
    // Three taps leave two events: the one during the search isn't recorded, and the refused one
    // reports zeros.
    EXPECT_THAT(player.events(networkUtil::Event::Probe), testing::ElementsAre(testing::Ne("0|0|0|0"), "0|0|0|0"));

    for (int id = 1; id <= 30; ++id) hire({id});
    visit().tap(buttons::Scout);
    // The gold is still 999, so the lack of room is noticed before the lack of gold.
    EXPECT_EQ(alertShown(), Alert::NoRoomToProbe);
    player.tap(art::Ok);
    EXPECT_TRUE(showing<GuardManageLayer>());
}

TEST_F(Exploration, ARecruitFliesToTheGuardsWhileNoButtonAnswers) {
    save::setMoney(100000, 0);
    visit();
    while (!store::guard(1).owned) {
        // A waiting city would block the next probe, so it goes first.
        if (seesPicture(buttons::Keep)) player.tap(buttons::Discard).tap(art::Ok);
        // Half a second is short enough to catch the flight under way when the loop ends.
        player.tap(buttons::Scout, 0, 0.5s);
    }
    EXPECT_TRUE(seesText(store::guard(1).name));
    const int gold = GlobalSchedule::gold();
    player.shoot("exploration-recruit").tap(buttons::Scout).tap(ScreenId::LevelMap);
    EXPECT_EQ(GlobalSchedule::gold(), gold);
    EXPECT_TRUE(showing<ProbeCityLayer>());

    player.wait(1s).tap(ScreenId::Guards);
    EXPECT_TRUE(showing<GuardManageLayer>());
}

TEST_F(Exploration, ARecruitsNameStaysBetweenTheWordsAndTheMeadowOfHisClearing) {
    // Of the clearing's width.
    constexpr double WordsEnd = 0.33;
    constexpr double MeadowBegins = 0.655;
    struct Case {
        std::string name;
        bool shortened;
    };
    const std::vector<Case> cases{
        {"Bram", false}, {"Osricperrypiers", false}, {"Osricperrypiersrobinoliveperry", true}};
    visit();
    for (const Case& recruit : cases) {
        SCOPED_TRACE(recruit.name);
        find<ProbePanel>()->showGuard({.type = 2, .name = recruit.name}, {}, [] {});
        player.wait(0.1s).shoot("exploration-recruit-" + std::to_string(recruit.name.size()));
        const Rect clearing = picturesOf("recruit_clearing.png").at(0)->worldBox();
        const auto labels = findAll<Label>();
        // Four letters are enough to find him, and a shortened name still begins with them.
        const auto name = std::ranges::find_if(
            labels, [&](const Label* label) { return label->text().starts_with(recruit.name.substr(0, 4)); });
        ASSERT_NE(name, labels.end());
        EXPECT_EQ((*name)->text().ends_with("…"), recruit.shortened) << (*name)->text();
        EXPECT_GE((*name)->worldBox().x, clearing.point(WordsEnd, 0).x);
        EXPECT_LE((*name)->worldBox().right(), clearing.point(MeadowBegins, 0).x);
        player.wait(3s);
    }
}

TEST_F(Exploration, AFindWaitsUntilAPositionIsUnlockedOrEmptied) {
    // An unlock costs ten diamonds, so 19 pay for one and the 9 left send the second to the shop.
    save::setMoney(100000, 19);
    besiege(1, 3, 1);
    scoutUntilCity(visit());
    player.shoot("exploration-found").tap(buttons::Scout);
    EXPECT_EQ(alertShown(), Alert::FoundCityWaits);
    player.tap(art::Ok).tap(buttons::Keep);
    EXPECT_EQ(alertShown(), Alert::NoOpenPosition);

    player.tap(art::Ok).tap(*picturesOf(art::Padlock).front()).tap(art::Ok).tap(buttons::Keep);
    EXPECT_TRUE(seesText(fmt::format("0/{}", store::cityPosition(2).battlesNeeded)));
    EXPECT_EQ(GlobalSchedule::diamonds(), 9);
    expectMoneyAgrees();

    player.tap(buttons::Discard).tap(art::Ok);
    EXPECT_FALSE(store::cityPosition(1).occupied);
    EXPECT_FALSE(seesText("1/3"));

    player.tap(*picturesOf(art::Padlock).front()).tap(art::Ok);
    EXPECT_TRUE(showing<BuyDiamond>());
}

TEST_F(Exploration, ATakeOverHappensOnceAndNeedsAFreeSlot) {
    // City 1 is in the save from the start, so these leave slot 5 as the last free one.
    for (int id = 2; id <= 4; ++id) ownCity(id, 1);
    besiege(1, 4, 4);
    besiege(2, 6, 6);
    besiege(3, 5, 2);
    visit().shoot("exploration-full");
    // Taken before the first tap, because the second must hit the same spot even if the button has
    // gone.
    const Point button = placeOf(buttons::TakeOver);
    player.tap(button, 0.1s).tap(button, 0.1s).tap(buttons::Scout, 0, 0.4s).shoot("exploration-taken-over");
    EXPECT_FALSE(showing<BaseDialog>());
    player.wait(1s);
    EXPECT_TRUE(showing<SelectCityLayer>());
    EXPECT_EQ(store::city(5).grade, 4);
    EXPECT_EQ(GlobalSchedule::gold(), 10000) << "no probe is sold on a screen that is leaving";

    player.tap(ScreenId::Exploration).tap(buttons::TakeOver);
    EXPECT_TRUE(seesText(message("key59")));
    EXPECT_TRUE(store::cityPosition(2).conquered());
}

}  // namespace
}  // namespace support
