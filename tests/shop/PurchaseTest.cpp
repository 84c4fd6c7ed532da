/*
 * Checks how packs are bought and how diamonds become gold and props. The mocked billing host can
 * hold, approve or refuse a request, or send an answer of the test's own making, so answers can
 * come late, under another pack's code or without a request. What counts is that a paid pack is
 * credited once, and that a purchase the player can't afford leads on to a screen that sells what
 * is missing.
 */
#include "shell/bridge/PayCodes.h"
#include "shop/BuyDiamond.h"
#include "shop/BuyExperience.h"
#include "shop/BuyMoney.h"
#include "shop/BuyProp.h"
#include "shop/PopDialog.h"
#include "shop/PurchaseFlow.h"
#include "shop/ShopTest.h"
#include "support/Buttons.h"

namespace {

using namespace game;
using namespace support;
using Billing = JavaHost::Billing;

// In the order of their pack numbers, so the picture at index 0 belongs to pack 1.
constexpr std::array ShopPacks{"data_img_14_06_06_017.png", "data_img_14_06_06_018.png", "data_img_14_06_06_019.png",
                               "data_img_14_06_06_020.png"};
constexpr auto LargestPackRow = "data_img_14_06_06_021.png";

using Shop = ShopTest;

TEST_F(Shop, SellsEachPackAndStaysOpen) {
    player.tap(buttons::MoreDiamonds).shoot("shop-diamonds");
    // The totals run on from 50: the packs add 300, 120, 50 and 20.
    for (int number = 1; const int diamonds : {350, 470, 520, 540}) {
        player.tap(ShopPacks[number - 1]);
        EXPECT_EQ(player.host().purchases().back(), productCode(number++));
        EXPECT_EQ(wallet(), (Money{10000, diamonds}));
        EXPECT_TRUE(sees("key65"));
    }
    // The first purchase has put the bonus on the badge beside the level gift.
    EXPECT_EQ(giftsBadge(), "2");
    player.tap(art::Cancel);
    EXPECT_FALSE(showing<BuyMoney>());
}

TEST_F(Shop, WaitsDeafForAnAnswerAndCreditsOnlyAPackThatWasPaid) {
    player.host().setBilling(Billing::Hold);
    player.tap(buttons::MoreDiamonds).tap(ShopPacks[0]).shoot("shop-waiting").tap(ShopPacks[1]).tap(art::Cancel);
    // A result of 2 settles nothing: the flow is still waiting five seconds later.
    player.host().answer(productCode(1), 2);
    player.wait(5s);
    EXPECT_TRUE(showing<PurchaseFlow>());
    EXPECT_EQ(player.host().purchases().size(), 1U);

    // A refusal of the right pack and a success for a code that names no pack must both end the
    // wait without credit.
    for (const auto& [code, result] : {std::pair(productCode(1), 0), {"unknown", 1}}) {
        player.host().answer(code, result);
        player.wait(0.5s);
        EXPECT_TRUE(sees("key80"));
        EXPECT_FALSE(showing<PurchaseFlow>());
        player.wait(3s).tap(ShopPacks[0]);
    }
    EXPECT_EQ(wallet(), (Money{10000, 50}));
    EXPECT_EQ(GlobalSchedule::firstPurchase(), FirstPurchase::NotMade);
}

TEST_F(Shop, APaidPackArrivesOnceEvenAfterLeavingTheScreen) {
    player.host().setBilling(Billing::Hold);
    // The approval arrives at three different moments of the change to the map, and each pack must
    // add its 300: 350, 650, 950.
    for (int diamonds = 350; const Seconds onTheWay : {0.2s, 0.8s, 2.0s}) {
        player.open(ScreenId::Gifts).tap(LargestPackRow).tap(ScreenId::LevelMap, onTheWay);
        player.host().approve();
        player.wait(2s);
        EXPECT_EQ(wallet(), (Money{10000, diamonds}));
        expectMoneyAgrees();
        diamonds += 300;
    }
    player.tap(buttons::MoreDiamonds).tap(ShopPacks[0]);
    EXPECT_TRUE(showing<PurchaseFlow>());
    // This last pack was never approved, so the restart credits nothing and the log keeps its
    // three paid entries.
    player.restart();
    EXPECT_EQ(wallet(), (Money{10000, 950}));
    EXPECT_EQ(player.events(networkUtil::Event::PackPaid), std::vector<std::string>(3, "1|1|0|0"));
}

TEST_F(Shop, TheOnePackOfferCreditsWhateverPackTheAnswerNames) {
    player.host().setBilling(Billing::Hold);
    player.open(make<BuyDiamond>(layer())).shoot("shop-one-pack").tap(art::Ok);
    player.host().refuse();
    player.wait(0.5s).tap(art::Ok);
    // The pack asked for is another one. The answer decides: 100000 gold and 500 diamonds join the
    // 10000 and 50.
    player.host().answer(productCode(static_cast<int>(rules::Pack::Rescue)), 1);
    player.wait(1s);
    EXPECT_EQ(wallet(), (Money{110000, 550}));
    EXPECT_FALSE(showing<BuyDiamond>());

    player.open(make<BuyDiamond>(layer(), BuyDiamond::Variant::ColourBooster))
        .shoot("shop-one-pack-booster")
        .tap(art::Close);
    EXPECT_TRUE(showing<BuyMoney>());
}

TEST_F(Shop, TheSecondPathCreditsOnlyItsOwnPacks) {
    // A failure for pack 004 and a success for 005 give nothing, so the one credit of 450 makes
    // 500.
    for (const auto& [code, status] : {std::pair("004", "faild"), {"005", "success"}, {"004", "success"}}) {
        player.host().answerBySecondPath(code, status);
    }
    player.wait(0.1s);
    EXPECT_EQ(wallet(), (Money{10000, 500}));
    EXPECT_EQ(GlobalSchedule::firstPurchase(), FirstPurchase::BonusWaiting);
}

TEST_F(Shop, TheExchangeTakesOneTapOrLeadsToTheDiamonds) {
    setWallet(0, 499);
    player.tap(buttons::MoreGold).shoot("shop-exchange");
    const Point sack = placeOf(art::Buy.normal);
    // Two taps at once must trade once: 499 less 100 is 399, where a second trade would leave 299.
    player.tap(sack, 0s).tap(sack);
    EXPECT_EQ(wallet(), (Money{50000, 399}));

    // The larger exchange costs 400, one more than is left.
    player.tap(buttons::MoreGold).tap(art::Buy.normal, 1);
    EXPECT_EQ(wallet(), (Money{50000, 399}));
    EXPECT_TRUE(showing<BuyDiamond>());
    EXPECT_FALSE(showing<BuyExperience>());
    EXPECT_THAT(player.events(networkUtil::Event::GoldExchange), testing::ElementsAre("0|0|0|0", "1|1|0|0"));
}

TEST_F(Shop, OnlyAnExchangeThatGoldWasNeededForBringsTheCheaperOne) {
    for (int attempt = 0; attempt < 8; ++attempt) player.tap(buttons::MoreGold).tap(art::Cancel);
    EXPECT_FALSE(showing<PopDialog>());
    // One cancelled exchange may not bring the offer. At about six chances in ten, twenty misses
    // in a row would come up roughly once in 90 million runs.
    for (int attempt = 0; attempt < 20 && !showing<PopDialog>(); ++attempt) {
        player.open(make<BuyExperience>(layer(), ExchangeReason::ShortOfGold)).tap(art::Cancel);
    }
    // Exactly the reduced price, for the gold that normally costs 400 diamonds.
    setWallet(0, 280);
    player.wait(1s).shoot("shop-offer-gold").tap(art::Buy.normal, 1);
    EXPECT_EQ(wallet(), (Money{250000, 0}));
}

struct PropBuyer : ShowsMoney<BuyPropDelegate> {
    MOCK_METHOD(void, excuteBuyProp, (int, int), (override));
};

TEST_F(Shop, APropIsHandedOverOnlyOnceItsPriceIsThere) {
    testing::StrictMock<PropBuyer> buyer;
    // One short of each price: the hammer costs 6 diamonds and the colour change 2000 gold.
    setWallet(1999, 5);
    player.open(make<BuyProp>(buyer, StartMode::Level, board::Prop::Hammer)).shoot("shop-hammer");
    player.tap(art::Buy).shoot("shop-over-prop").tap(art::Ok);
    EXPECT_TRUE(sees("key65"));
    EXPECT_CALL(buyer, excuteBuyProp(1, 6));
    player.tap(art::Buy);

    player.open(make<BuyProp>(buyer, StartMode::Task, board::Prop::ColourChange)).shoot("shop-colour-change");
    player.tap(art::Buy).tap(art::Buy);
    // The added 50000 gold and 200 diamonds come from packs bought on the way. The hammer's price
    // isn't missing, because charging it is left to the buyer, which is a mock here.
    EXPECT_EQ(wallet(), (Money{51999, 205}));
    EXPECT_CALL(buyer, excuteBuyProp(2, 2000));
    player.tap(art::Buy);
    EXPECT_FALSE(showing<BuyProp>());
}

}  // namespace
