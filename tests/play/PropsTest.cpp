#include "PlayTest.h"
#include "shop/BuyProp.h"
#include "shop/ShopWidgets.h"
#include "support/Buttons.h"

namespace {

using namespace game;
using namespace support;
using board::Prop;

constexpr auto HammerIcon = "chuizi.png";

using Props = PlayTest;

TEST_F(Props, TheHammerRemovesOneBarrelWithoutAMoveAndAMissCostsNothing) {
    begin(showpiece());
    tapProp(Prop::Hammer);
    player.tap(centreOf({2, 3}));
    EXPECT_EQ(level().hammerCount, 2);

    tapProp(Prop::Hammer);
    player.tap(centreOf({2, 0}), 0.3s).shoot("play-hammer").tap(centreOf({0, 0}), 0s);
    expectAtRest();
    EXPECT_EQ(std::tuple(level().hammerCount, level().removalPoints, level().bouts, level().oilGaugeCount),
              std::tuple(1, 5, 18, 0));
}

TEST_F(Props, AColourChangeIsChargedOnceAndOnlyForAPick) {
    begin(showpiece());
    tapProp(Prop::ColourChange);
    player.tap(centreOf({7, 4})).shoot("play-picker-at-edge").tap(centreOf({0, 0}));
    EXPECT_EQ(level().chColorCount, 1);

    tapProp(Prop::ColourChange);
    player.tap(centreOf({3, 5})).shoot("play-picker");
    EXPECT_FALSE(seesPicture("chRed.png"));
    const Point green = picturesOf("chGreen.png").at(0)->position();
    player.tap("chBlack.png", 0, 0s).tap(green, 0s);
    expectAtRest();
    EXPECT_EQ(picture()[2], "n r g k~ b b n p");
    EXPECT_EQ(std::pair(level().chColorCount, level().bouts), std::pair(0, 18));
}

TEST_F(Props, OnlyAChainThatIsPlayedEarnsOne) {
    begin(Sketch{.rows = Picture(4, "r r r r r r r r"), .colours = 1, .perks = {.hammers = 1}});
    board::Cells chain;
    for (int i = 0; i < *level().earning.hammerChain; ++i) chain.push_back({i < 8 ? i : 15 - i, i / 8});

    drawChain(player, chain);
    EXPECT_EQ(picturesOf(HammerIcon).size(), 2);
    player.moveTo({0, 0}).release();
    EXPECT_EQ(picturesOf(HammerIcon).size(), 1);
    tapProp(Prop::Hammer);
    player.tap(centreOf({0, 0}));
    expectAtRest();
    EXPECT_EQ(level().hammerCount, 0);

    drawChain(player, chain);
    player.release().wait(0.5s).shoot("play-prop-earned");
    expectAtRest();
    EXPECT_EQ(level().hammerCount, 1);
}

TEST_F(Props, AreBoughtForDiamondsInALevelAndForGoldInCityPlay) {
    save::setMoney(5000, 10);
    player.restart();
    begin(Sketch{{"r r"}});
    tapProp(Prop::Hammer, Player::Settle);
    player.tap(art::Buy).shoot("play-prop-bought");
    expectAtRest();
    EXPECT_EQ(std::pair(level().hammerCount, GlobalSchedule::diamonds()), std::pair(1, 4));

    begin(Sketch{{"r r"}}, {.startMode = StartMode::Task, .targetId = 1, .difficulty = 1});
    player.tap(buttons::BuyProp, 1).tap(art::Buy);
    EXPECT_EQ(std::pair(level().chColorCount, GlobalSchedule::gold()), std::pair(1, 3000));
    EXPECT_THAT(player.events(networkUtil::Event::PropBought), testing::ElementsAre("1|0|0|0", "4|0|0|0"));
    expectMoneyAgrees();
}

using LockedProps = GameTest;

TEST_F(LockedProps, SayWhenTheyOpen) {
    veteran(4);
    openBoard(player, Sketch{.rows = {"r r"}, .perks = {.hammers = 1}});
    awaitTurn(player);
    for (const auto& [button, index, text] : {std::tuple(buttons::UseProp, 0, "level 15"),
                                              {buttons::UseProp, 1, "level 20"},
                                              {buttons::BuyProp, 0, "level 10"}}) {
        player.tap(button, index);
        EXPECT_TRUE(seesText(text));
        EXPECT_FALSE(showing<BuyProp>());
    }
}

}  // namespace
