/*
 * Plays the upgrade screen as a player would, by taps and drags, and checks the result in the
 * save, the global state and a level started afterwards. The fixture prepares a save, opens the
 * screen, turns to the wanted upgrade and aims taps at the page in view. Save changes have to come
 * before openAt or pupil, since the restart inside these is what carries them into the running
 * game.
 */
#include <fmt/format.h>

#include "flow/LevelLayer.h"
#include "flow/StartGame.h"
#include "flow/tutorial/Captions.h"
#include "rules/Cities.h"
#include "shell/bridge/DataSynchroniz.h"
#include "shop/BuyExperience.h"
#include "shop/PopDialog.h"
#include "strategy/upgrades/UpgradeLayer.h"
#include "support/Buttons.h"
#include "support/GameTest.h"
#include "support/Guards.h"
#include "support/Playing.h"

namespace {

using namespace game;
using namespace support;

class UpgradesScreen : public GameTest {
protected:
    /// The number of the page in view.
    static int pageShown() {
        const auto pages = findAll<UpgradePage>();
        const auto isInView = [](const UpgradePage* page) {
            return std::abs(page->worldBox().x - screen.centre.x) < 1;
        };
        // A page is in view when its x lies less than 1 from the screen's centre, so the answer
        // holds only while the pages are at rest. If none is there, the search stops at the end
        // and the result is one more than the number of pages.
        return static_cast<int>(std::ranges::find_if(pages, isInView) - pages.begin()) + 1;
    }

    // The same button picture occurs on several pages, so the match has to be chosen by page. With
    // page 3 in view, match 2 is tapped, as matches count from 0.
    Player& tapOnPage(std::string_view picture) { return player.tap(picture, pageShown() - 1); }

    Player& openAt(Upgrade upgrade, int highestLevel, Money money) {
        save::setMoney(money.gold, money.diamonds);
        veteran(highestLevel).open(ScreenId::Upgrades);
        // Counts on the screen opening at the first page: an upgrade with index 6 takes six turns.
        // The page in view is looked up again for each turn.
        for (int turns = 0; turns < indexOf(upgrade); ++turns) tapOnPage(buttons::NextPage);
        return player;
    }

    /// Is refused for diamonds, and cancels both diamond shops.
    Player& balk() { return tapOnPage(buttons::Upgrade).tap(art::Cancel).tap(art::Cancel); }
};

TEST_F(UpgradesScreen, EachPageSellsAnUpgradeThatReachesTheGame) {
    constexpr int Level = 41;
    for (int id = 1; id <= 3; ++id) hire({id});
    openAt(Upgrade::StartHammers, Level - 1, {300000, 300});
    for (int page = 1; page <= std::ssize(Upgrades); ++page) {
        player.wait(3s).shoot(fmt::format("upgrades-page-{:02}", page));
        tapOnPage(buttons::Upgrade);
        expectMoneyAgrees();
        tapOnPage(buttons::NextPage);
    }
    EXPECT_TRUE(seesText("1 min 55 s"));
    // The purchases of the loop add up to 233000 gold and 270 diamonds, which leaves 67000 and 30.
    EXPECT_EQ(GlobalSchedule::gold(), 300000 - 233000);
    EXPECT_EQ(GlobalSchedule::diamonds(), 300 - 270);

    std::ignore = rules::levy(1);
    // City 1 has index 0 here, and 115 seconds are the 1 min 55 s just read on the screen.
    EXPECT_EQ(DataSynchroniz::getCityTime(0), 115);

    player.open(ScreenId::LevelMap).open(make<StartGame>(*find<LevelLayer>(), PlayDescriptor{.targetId = Level}));
    player.tap(buttons::Start).waitFor<OperateMainLayer>();
    const board::LevelState& level = playScreen().level();
    EXPECT_EQ(level.hammerCount, 1);
    EXPECT_EQ(level.chColorCount, 1);
    EXPECT_EQ(level.earning, (board::PropEarning{7, 9}));
    EXPECT_EQ(level.board.waterGaugeCapacity, 9);
    EXPECT_EQ(level.board.oilGaugeCapacity, 5);
    EXPECT_EQ(level.board.levelBlood, 11);
    EXPECT_EQ(level.bouts, board::LevelStrings::ofLevel(Level).moves() + 1);
    EXPECT_EQ(store::team().size(), 2U);
}

TEST_F(UpgradesScreen, PagesTurnInARingByArrowsAndByLongEnoughSwipes) {
    openAt(Upgrade::StartHammers, 1, {});
    tapOnPage(buttons::PreviousPage);
    EXPECT_EQ(pageShown(), 10);
    // The rows build on one another, so their order matters. From page 10 a drag of 40 turns
    // nothing, 41 to the left wraps round to page 1, 200 still turns just one page, and 41 to the
    // right goes back from 2 to 1.
    for (const auto& [distance, page] : {std::pair(-40, 10), {-41, 1}, {-200, 2}, {41, 1}}) {
        player.drag({{360, 640}, {360 + distance, 640}}).wait(0.3s);
        EXPECT_EQ(pageShown(), page) << distance;
    }
}

TEST_F(UpgradesScreen, TheLevelAndTheTopGradeSetLimits) {
    openAt(Upgrade::StartHammers, 15, {0, 500});
    // Read before the purchase, which is expected to lower the badge by one.
    const int badge = GlobalSchedule::updateGradeNum;
    tapOnPage(buttons::Upgrade).wait(1s).shoot("upgrades-bought");
    EXPECT_EQ(BaseLayer::current()->bottomBar().badge(ScreenId::Upgrades).text(), std::to_string(badge - 1));
    tapOnPage(buttons::Upgrade);
    EXPECT_TRUE(seesText("Pass level 17"));

    openAt(Upgrade::StartHammers, 19, {0, 500});
    for (int taps = 0; taps < 3; ++taps) tapOnPage(buttons::Upgrade);
    EXPECT_TRUE(seesText("highest grade"));
    player.wait(3s).shoot("upgrades-top-grade");
    // openAt has set the diamonds to 500 again, so only the two purchases after it count: 500 - 90
    // - 120 = 290. The third tap meets the top grade and costs nothing.
    EXPECT_EQ(GlobalSchedule::diamonds(), 500 - 90 - 120);
    // Two openings and five taps give seven events, in order. The first field is 0 for an opening,
    // 1 for a purchase, 2 for a level not yet passed and 3 for the top grade.
    EXPECT_THAT(player.events(networkUtil::Event::Upgrade),
                testing::ElementsAre("0|0|0|0", "1|1|0|0", "2|1|0|0", "0|0|0|0", "1|1|0|0", "1|1|0|0", "3|1|0|0"));
}

TEST_F(UpgradesScreen, TheSecondRefusalForDiamondsBringsADiscountThatStillNeedsTheGold) {
    store::execute("update configs set updateType7 = 1");
    // One gold too few, then just enough. The setting is put back to 0 in both rounds, so that
    // they begin alike.
    for (const int gold : {14999, 15000}) {
        GlobalSchedule::setleng("updateType7_updateGrade1", 0);
        openAt(Upgrade::ExtraMoves, 19, {gold, 70});
        balk();
        EXPECT_FALSE(showing<PopDialog>());
        balk().tap(art::Ok);

        const bool bought = gold == 15000;
        EXPECT_EQ(showing<BuyExperience>(), !bought);
        EXPECT_EQ(store::boughtGrade(Upgrade::ExtraMoves), bought ? 2 : 1);
        EXPECT_EQ(GlobalSchedule::diamonds(), bought ? 70 - 64 : 70);
        expectMoneyAgrees();
    }
}

TEST_F(UpgradesScreen, TheTutorialGivesTheFirstGradeAndLeadsBackToTheMap) {
    pupil(15, 6, 1, 1).open(ScreenId::Upgrades);
    player.followCaptions("upgrades", {caption::WhatUpgradesDo, caption::UpgradeCosts, caption::UpgradeEffects});
    // Tries to turn the page, by button and by swipe, and to leave. The caption expected next
    // still has to appear after these attempts.
    tapOnPage(buttons::NextPage).drag({{600, 640}, {100, 640}}).back();
    player.followCaptions("upgrades", {caption::TakeIt});
    tapOnPage(buttons::Upgrade);
    player.followCaptions("upgrades", {caption::TurnThePage, caption::BackToTheMap});

    EXPECT_FALSE(showing<UpgradeLayer>());
    EXPECT_TRUE(GlobalSchedule::isAtStep({Track::Main, 7}));
    EXPECT_EQ(store::boughtGrade(Upgrade::StartHammers), 1);
    EXPECT_EQ(GlobalSchedule::diamonds(), 50);
}

}  // namespace
