/*
 * Checks the pop-up offers: skipping a level, a cheaper upgrade, the gift packs, the ones the
 * level map opens by itself, and a new player's free gift. Offers made by a test report to the
 * mocked Opener, while money is checked in the wallet. Several taps are cut short by a restart or
 * repeated at once, to show that an offer takes effect a single time and is stored.
 */
#include "shell/SettingKeys.h"
#include "shop/BuyDiamond.h"
#include "shop/EverydayGifts.h"
#include "shop/PopDialog.h"
#include "shop/ShopTest.h"
#include "support/Buttons.h"

namespace {

using namespace game;
using namespace support;
using rules::Offer;

struct Opener : ShowsMoney<PopDialogDelegate> {
    MOCK_METHOD(void, runSuccess, (int), (override));
    MOCK_METHOD(void, updateSuccess, (int, int), (override));
    MOCK_METHOD(void, popupWrning, (int), (override));
};

struct Offers : ShopTest {
    // Strict, so a report to the opener that a test doesn't expect makes it fail. Expectations
    // must therefore be set before the tap that causes the report.
    testing::StrictMock<Opener> opener;
};

TEST_F(Offers, ASkipIsPaidAndStoredAtOnce) {
    // One diamond short of the price of 20, so the tap leads to the shop and the level isn't
    // skipped.
    setWallet(0, 19);
    player.open(make<PopDialog>(opener, Offer::SkipLevel, 35)).shoot("shop-offer-skip").tap(art::PassLevel);
    EXPECT_TRUE(showing<BuyDiamond>());
    EXPECT_CALL(opener, popupWrning(35));
    player.tap(art::Cancel).tap(art::Cancel).tap(buttons::DeclineSkip);

    setWallet(0, 20);
    EXPECT_CALL(opener, runSuccess(35));
    // The restart follows the tap without a wait, so payment and progress must be stored by then
    // and not when the pop-up has finished closing.
    player.open(make<PopDialog>(opener, Offer::SkipLevel, 35)).tap(art::PassLevel, 0s).restart();
    EXPECT_EQ(GlobalSchedule::highestLevelPassed(), 35);
    EXPECT_EQ(wallet(), (Money{0, 0}));
    EXPECT_THAT(player.events(networkUtil::Event::Offer), testing::ElementsAre("1|1|0|0", "1|0|0|0", "1|2|0|0"));
}

TEST_F(Offers, TheCheaperUpgradeIsLeftToItsScreenToCharge) {
    setWallet(0, 109);
    // The offer hands over the gold and the reduced price of 109 and takes nothing itself. The
    // wallet holds exactly that price, so a charge here would show as 0.
    EXPECT_CALL(opener, updateSuccess(15000, 109));
    player.open(make<PopDialog>(opener, Offer::CheaperUpgrade, 137, 15000)).shoot("shop-offer-upgrade").tap(art::Ok);
    EXPECT_EQ(wallet(), (Money{0, 109}));
}

TEST_F(Offers, EachGiftPackBringsItsContentsAndThePopUpClosesEitherWay) {
    const std::vector<std::tuple<Offer, std::string, Money>> packs{{Offer::HeroPack, "hero", {50000, 240}},
                                                                   {Offer::StarterPack, "starter", {50000, 100}},
                                                                   {Offer::RescuePack, "rescue", {100000, 500}},
                                                                   {Offer::ValuePack, "value", {1000, 10}}};
    for (const auto& [offer, name, contents] : packs) {
        // Starting from nothing makes the wallet equal to the contents of the pack.
        setWallet(0, 0);
        player.wait(2s).open(make<PopDialog>(opener, offer)).shoot("shop-pack-" + name).tap(buttons::BuyPack);
        EXPECT_EQ(wallet(), contents) << name;
        EXPECT_TRUE(sees("key65"));
    }
    player.host().setBilling(JavaHost::Billing::Refuse);
    player.open(make<PopDialog>(opener, Offer::HeroPack)).tap(buttons::BuyPack);
    EXPECT_TRUE(sees("key80"));
    EXPECT_FALSE(showing<PopDialog>());
}

TEST_F(Offers, TheMapOffersTheHeroPackAndOnceTheCalendarBehindIt) {
    GlobalSchedule::setleng(setting::HeroPackBought, 0);
    store::execute("update dayGifts set isPull = 0 where id = 1");
    player.restart().open(ScreenId::LevelMap).tap(buttons::ClosePack);
    EXPECT_TRUE(showing<EverydayGifts>());
    // The day's gift is still unclaimed, so the calendar stays away because it was already shown,
    // not because nothing waits.
    player.open(ScreenId::LevelMap).tap(buttons::ClosePack);
    EXPECT_FALSE(showing<EverydayGifts>());
    player.open(ScreenId::LevelMap).tap(buttons::BuyPack).open(ScreenId::LevelMap);
    EXPECT_FALSE(showing<PopDialog>());
}

using NewPlayer = GameTest;

TEST_F(NewPlayer, GetsTheFreeGiftOnce) {
    player.open(ScreenId::LevelMap).shoot("shop-free-gift");
    // Remembered before the first tap, so the second can land in the same place even if the button
    // is gone.
    const Point ok = placeOf(art::Ok.normal);
    player.tap(ok, 0s).tap(ok);
    expectMoneyAgrees();
    player.restart().open(ScreenId::LevelMap);
    EXPECT_FALSE(showing<PopDialog>());
    // The 50 from the start plus the gift of 100. A second credit would make 250.
    EXPECT_EQ(GlobalSchedule::diamonds(), 150);
}

}  // namespace
