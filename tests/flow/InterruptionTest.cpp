/*
 * Opens the dialogs that interrupt a game, after a failure and on pause, over a plain backdrop and
 * checks what they report. The fixture is itself the delegate of both: its callbacks append a
 * short phrase to one shared list, so a test reads from that list what was reported, in which
 * order and how often. The list is not emptied between dialogs of one test, so an expectation
 * covers the dialogs opened before it too.
 */
#include <fmt/core.h>

#include "flow/FailedDialog.h"
#include "flow/PauseDialog.h"
#include "shop/BuyDiamond.h"
#include "shop/BuyExperience.h"
#include "shop/PopDialog.h"
#include "support/Buttons.h"
#include "support/GameTest.h"

namespace {

using namespace game;
using namespace support;
using testing::ElementsAre;

class Interruption : public GameTest, public FailedDialogDelegate, public PauseDialogDelegate {
protected:
    void excuteFaild(int moves, int price) override { told.push_back(fmt::format("{} for {}", moves, price)); }
    void runFailedSuccess(int price) override { told.push_back(fmt::format("pass for {}", price)); }
    void _resatPauseGame() override { told.emplace_back("retry"); }
    void _backlevel() override { told.emplace_back("back"); }
    void continueGame() override { told.emplace_back("continue"); }
    void runResat() override { told.emplace_back("restart"); }
    void backlevel() override { told.emplace_back("leave"); }

    // Sets the wallet anew on each call, so money left from an earlier dialog of the same test
    // does not carry over.
    Player& lose(StartMode mode, int id, Money money = {}) {
        setWallet(money.gold, money.diamonds);
        return player.open(sceneOf<Backdrop>()).open(make<FailedDialog>(*this, PlayDescriptor{mode, id}, 17)).wait(1s);
    }

    std::vector<std::string> told;
};

TEST_F(Interruption, EarlyLevelsOfferOnlyRetryAndBack) {
    veteran(9);
    lose(StartMode::Level, 10, {.diamonds = 99}).shoot("failed-early-level");
    EXPECT_FALSE(seesPicture(art::PassLevel.normal));
    player.tap(buttons::Retry);
    lose(StartMode::Level, 10).tap(art::Back);
    EXPECT_THAT(told, ElementsAre("retry", "back"));
}

TEST_F(Interruption, APassIsAskedForOnceAndOnlyWithItsPrice) {
    veteran(10);
    // With 19 diamonds, one short of the price of 20, the tap leads to the shop and the delegate
    // hears nothing.
    lose(StartMode::Level, 11, {.diamonds = 19}).shoot("failed-level").tap(art::PassLevel);
    EXPECT_TRUE(showing<BuyDiamond>());

    lose(StartMode::Level, 11, {.diamonds = 20});
    // The places are noted beforehand because the first tap may close the dialog. Three taps in a
    // row must then yield one report.
    const Point pass = placeOf(art::PassLevel.normal);
    const Point retry = placeOf(buttons::Retry);
    player.tap(pass, 0s).tap(pass, 0s).tap(retry);
    EXPECT_THAT(told, ElementsAre("pass for 20"));
    // The refused attempt is logged as well, with 2 in the second field where the paid one has 1.
    EXPECT_THAT(player.events(networkUtil::Event::LevelContinued), ElementsAre("11|2|0|0", "11|1|0|0"));
    EXPECT_FALSE(showing<FailedDialog>());
}

TEST_F(Interruption, CityPlayGoesOnForGold) {
    veteran(30);
    lose(StartMode::Task, 1, {.gold = 8999}).tap(buttons::ClosePack).shoot("failed-city").tap(art::Buy.normal, 1);
    EXPECT_TRUE(showing<BuyExperience>());
    lose(StartMode::Task, 1, {.gold = 9000}).tap(buttons::ClosePack).tap(art::Buy.normal, 1);
    lose(StartMode::Battle, 10, {.gold = 5000}).tap(buttons::ClosePack).tap(art::Buy.normal, 0);
    EXPECT_THAT(told, ElementsAre("10 for 9000", "5 for 5000"));
    EXPECT_THAT(player.events(networkUtil::Event::CityContinued), ElementsAre("1|2|0|0", "1|1|0|0", "10|1|0|0"));
}

TEST_F(Interruption, TheTutorialLeadsToRetryOnItsPuzzles) {
    lose(StartMode::Level, 4).shoot("caption-95-failed-early");
    // Back is tapped first and must be ignored: the one report comes from the spotlight.
    lose(StartMode::Level, 14).shoot("caption-95-failed").tap(art::Back).tapSpotlight();
    EXPECT_THAT(told, ElementsAre("retry"));

    lose(StartMode::Level, 15);
    EXPECT_EQ(litSpotlight(), nullptr);
    EXPECT_TRUE(showing<PopDialog>());
}

TEST_F(Interruption, EachPauseButtonClosesAndTells) {
    for (const auto choice : {buttons::Continue, buttons::Restart, buttons::Leave}) {
        player.open(sceneOf<Backdrop>()).open(make<PauseDialog>(*this, PlayDescriptor{}));
        if (told.empty()) player.shoot("pause");
        player.tap(choice);
        EXPECT_FALSE(showing<PauseDialog>());
    }
    EXPECT_THAT(told, ElementsAre("continue", "restart", "leave"));
}

}  // namespace
