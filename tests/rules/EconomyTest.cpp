/*
 * Checks what the player pays and receives: the wallet's limits, upgrades, gifts, purchases and
 * offers. The central rule is that an action changes the wallet together with everything else it
 * writes, or not at all, even when its last write fails. Most expectations build on a starting
 * wallet of 10000 gold and 50 diamonds, and a restart shows what really reached the save.
 */
#include "engine/Errors.h"
#include "rules/Boosters.h"
#include "rules/Cities.h"
#include "rules/Gifts.h"
#include "rules/Levels.h"
#include "rules/Offers.h"
#include "rules/Prices.h"
#include "rules/Purchases.h"
#include "rules/RulesTest.h"
#include "rules/Upgrades.h"
#include "shell/Date.h"
#include "shell/bridge/DataSynchroniz.h"
#include "shell/store/Levels.h"

namespace {

using namespace game;
using namespace support;
using rules::UpgradeTerms;
using State = GlobalSchedule;
using Bought = rules::UpgradePurchase::Outcome;

struct Economy : RulesTest {
    Economy() : RulesTest(19) {}
};

TEST_F(Economy, APaymentIsMadeInFullOrNotAtAll) {
    // The gold would suffice and one diamond is missing, so neither may be taken.
    EXPECT_FALSE(rules::spend(Money{10000, 51}));
    EXPECT_FALSE(rules::exchange({51, 50000}));
    EXPECT_EQ(rules::shortfall(rules::gold(10001)), 1);
    EXPECT_EQ(wallet(), (Money{10000, 50}));
    EXPECT_TRUE(rules::exchange({50, 5}));
    EXPECT_EQ(wallet(), (Money{10005, 0}));
    // Added to the 10005 already there, this would overflow an int; the balance stops at INT_MAX
    // instead.
    rules::earn(rules::gold(INT_MAX));
    EXPECT_EQ(State::gold(), INT_MAX);
}

TEST(Prices, PassingCostsMoreWithEveryThirtyLevels) {
    // The pairs sit on the edges of the bands: 11 to 40 costs 20, 41 starts the band at 30, and
    // 131 to 160 costs 60. From 161 the price is back at 10.
    for (const auto& [level, price] :
         {std::pair(10, 10), {11, 20}, {40, 20}, {41, 30}, {131, 60}, {160, 60}, {161, 10}}) {
        EXPECT_EQ(rules::getDiamond(level).amount, price) << level;
    }
}

TEST_F(Economy, AnActionCutShortLeavesTheWalletAsItWas) {
    // Names the table an action updates last, so that a failure there comes after its other writes
    // have run. "experience" stands for a column of users instead.
    struct Case {
        std::string lastWrite;
        std::function<void()> act;
    };
    const std::vector<Case> cases{
        {"levelInfo", [] { std::ignore = rules::payToSkip(20); }},
        {"levelInfo",
         [] {
             std::ignore = rules::payToPass({20, 300, true, 1});
         }},
        {"overProp", [] { std::ignore = rules::buyBooster(Booster::Moves); }},
        {"configs", [] { std::ignore = rules::buyUpgrade(Upgrade::ExtraMoves); }},
        {"giftsNotes", [] { std::ignore = rules::claimFreeGift(); }},
        {"dayGifts", [] { std::ignore = rules::claimDailyGift(1, today().number()); }},
        {"dayGifts", [] { std::ignore = rules::claimLevelGift(); }},
        {"citys", [] { std::ignore = rules::unlockCitySlot(6); }},
        {"experience", [] { rules::receivePurchaseAnswer(static_cast<int>(rules::Pack::Hero), 1); }},
        {"experience", [] { rules::receivePayHelperAnswer("004", "success"); }},
    };
    store::execute("update giftsNotes set isOpen = 0");
    store::execute("update dayGifts set isPull = 0 where id = 1");
    player.restart();
    for (const auto& [lastWrite, act] : cases) {
        // Limited to one column, the trigger lets updates of other columns in users pass, so the
        // cut doesn't come too early.
        const std::string target = lastWrite == "experience" ? "of experience on users" : "on " + lastWrite;
        // raise(fail) neither undoes earlier writes nor ends a transaction, so restoring the
        // wallet is left to the game. A temp trigger goes with its connection, which is why the
        // restart in each round makes the name free again.
        store::execute("create temp trigger cut before update " + target + " begin select raise(fail, 'cut'); end");
        EXPECT_THROW(act(), engine::FatalError) << lastWrite;
        player.restart();
        EXPECT_EQ(wallet(), (Money{10000, 50})) << lastWrite;
    }
}

TEST_F(Economy, AWinOverwritesTheRowAndEveryTenthLevelRaisesTheGiftsBadgeOnce) {
    ASSERT_TRUE(rules::claimLevelGift());
    EXPECT_EQ(State::giftsNum, 0);
    rules::recordWin({20, 900, true, 3});
    rules::recordWin({30, 900, true, 3});
    // A worse replay replaces the better result in the row, but the highest level passed stays 30.
    rules::recordWin({20, 400, false, 1});
    // Levels 20 and 30 each brought a gift, yet the badge counts 1. It stays at 1 while a gift is
    // left and drops to 0 with the last.
    EXPECT_EQ(State::giftsNum, 1);
    EXPECT_EQ(State::highestLevelPassed(), 30);
    EXPECT_THAT(store::levels()[19], testing::FieldsAre(20, 400, true, false, 1));

    ASSERT_TRUE(rules::claimLevelGift());
    EXPECT_EQ(State::giftsNum, 1);
    ASSERT_TRUE(rules::claimLevelGift());
    EXPECT_FALSE(rules::claimLevelGift());
    EXPECT_EQ(State::giftsNum, 0);
    EXPECT_EQ(wallet(), (Money{15000, 90}));
}

TEST_F(Economy, AnUpgradeIsRefusedForTheFirstThingThatIsMissing) {
    store::execute("update configs set updateType1 = 3, updateType7 = 1");
    EXPECT_EQ(rules::buyUpgrade(Upgrade::StartHammers).outcome, Bought::TopGrade);
    EXPECT_EQ(rules::buyUpgrade(Upgrade::OilGauge).outcome, Bought::LevelTooLow);
    // The first refusal for want of diamonds leaves the discount off and the second makes it due.
    // Gold is short as well, so diamonds are checked first.
    for (const bool discountDue : {false, true}) {
        EXPECT_EQ(rules::buyUpgrade(Upgrade::ExtraMoves).outcome, Bought::TooFewDiamonds);
        EXPECT_EQ(State::isNotesUpdate(Upgrade::ExtraMoves, 1), discountDue);
    }
    setWallet(14999, 64);
    EXPECT_EQ(rules::buyUpgrade(Upgrade::ExtraMoves, UpgradeTerms::Discounted).outcome, Bought::TooLittleGold);
    EXPECT_EQ(wallet(), (Money{14999, 64}));

    setWallet(15000, 64);
    EXPECT_EQ(rules::buyUpgrade(Upgrade::ExtraMoves, UpgradeTerms::Discounted).paid, (Money{15000, 64}));
    EXPECT_EQ(rules::activeEffect(Upgrade::ExtraMoves), 2);
    EXPECT_EQ(State::updateGradeNum, 2);
}

TEST_F(Economy, EffectsReachTheGameFromTheirLevelsOnAndTheLevyTimeReachesTheHost) {
    EXPECT_EQ(rules::activeEffect(Upgrade::HouseBlood), 0);
    veteran(38);
    EXPECT_EQ(rules::activeEffect(Upgrade::HouseBlood), 10);
    ASSERT_EQ(rules::buyUpgrade(Upgrade::LevyTime).outcome, Bought::Bought);
    std::ignore = rules::levy(1);
    // The host counts cities from 0, so this is the city levied as 1.
    EXPECT_EQ(DataSynchroniz::getCityTime(0), 115);
}

TEST_F(Economy, TheNoticeNamesTheHighestGradeThatALevelUnlocks) {
    using testing::FieldsAre;
    // An upgrade is listed once, so WaterGauge appears with grade 2 alone.
    EXPECT_THAT(rules::newlyUnlockedGrades(15),
                testing::ElementsAre(FieldsAre(Upgrade::StartHammers, 1), FieldsAre(Upgrade::WaterGauge, 2)));
    EXPECT_THAT(rules::newlyUnlockedGrades(14), testing::IsEmpty());
}

TEST_F(Economy, OffersAfterWinsTakeTurnsAndLeaveOutWhatIsBought) {
    using rules::Offer;
    const auto round = [] {
        // A braced list is evaluated from left to right, so the three offers stand in the order of
        // the wins.
        return std::vector{rules::nextOfferAfterWin(), rules::nextOfferAfterWin(), rules::nextOfferAfterWin()};
    };
    EXPECT_THAT(round(), testing::ElementsAre(Offer::StarterPack, Offer::ValuePack, std::nullopt));
    rules::receivePurchaseAnswer(static_cast<int>(rules::Pack::Starter), 1);
    player.restart();
    // The turn of the bought pack passes empty; the value pack doesn't move up into it.
    EXPECT_THAT(round(), testing::ElementsAre(std::nullopt, Offer::ValuePack, std::nullopt));
}

}  // namespace
