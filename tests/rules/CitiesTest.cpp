/*
 * Checks the rules for cities against a real store: levies, automatic tasks, probes, and the way
 * from a found city to an owned one. A find is placed on a position, battles are settled there
 * until it is conquered, and takeOver then moves it into a free city slot. The tests set up rows
 * through the store, act through the rules, and read back both the outcome and the stored state.
 */
#include "rules/Cities.h"
#include "rules/Exploration.h"
#include "rules/Guards.h"
#include "rules/Odds.h"
#include "rules/RulesTest.h"
#include "rules/Settlement.h"
#include "rules/Tasks.h"

namespace {

using namespace game;
using namespace support;
using rules::TakeOver;
using testing::ElementsAre;
using testing::FieldsAre;
using State = GlobalSchedule;

// The number by which settleBattle and takeOver address the position that the store keeps as 1.
constexpr int FirstPositionCity = 10;

struct Cities : RulesTest {
    // Takes one city from find to takeover. Grade 1 needs a single won battle, where the grade 4
    // city further down needs four. The placement's result is dropped, as callers look only at the
    // takeover.
    static TakeOver conquer() {
        std::ignore = rules::placeCity({1, 5});
        rules::settleBattle(FirstPositionCity, 2, {});
        return rules::takeOver(FirstPositionCity);
    }
};

TEST_F(Cities, ALevyPaysByFlourishingAndCostsFeelingsAndTime) {
    using enum rules::Levy::Outcome;
    EXPECT_EQ(rules::levyGold(store::cityGrade(1), 200), 912);
    EXPECT_EQ(rules::levyGold(store::cityGrade(6), 2457), 24966);
    EXPECT_EQ(rules::levyGold(store::cityGrade(0), 10), 0);

    EXPECT_THAT(rules::levy(1), FieldsAre(Collected, 162, 0, testing::_));
    player.machine.clock.advance(89s);
    player.wait(0.1s);
    const rules::Levy early = rules::levy(1);
    // The first levy has already used up the feelings, yet the cooldown is reported, so it is
    // checked first. Only once it is paid off does NoFeelingsLeft show.
    EXPECT_EQ(early.outcome, CoolingDown);
    ASSERT_TRUE(rules::endLevyCooldown(1, early.waitPrice));
    EXPECT_EQ(rules::levy(1).outcome, NoFeelingsLeft);
    EXPECT_EQ(wallet(), (Money{10162, 48}));
}

TEST_F(Cities, AnAutoTaskNeedsAbleRestedGuardsAndRoomForItsRecruits) {
    using enum rules::AutoTask::Outcome;
    const int tired = recruit(6, 1);
    const int rested = recruit(1, 1);
    EXPECT_EQ(rules::startAutoTask(1).outcome, TooWeak);
    // Leaves the rested guard one point short of doing the task alone. The tired one is still
    // needed, so the outcome is Exhausted and names him; one more point lets the rested guard go
    // by himself.
    store::addGuardAbility(rested, 448);
    store::setGuardStrength(tired, 0);
    EXPECT_THAT(rules::startAutoTask(1), FieldsAre(Exhausted, testing::IsEmpty(), tired));
    store::addGuardAbility(rested, 1);
    EXPECT_THAT(idsOf(rules::startAutoTask(1).team), ElementsAre(rested));
    EXPECT_EQ(store::guard(rested).strength, 9);

    store::execute("update guard set isLock = 1 where isNot = 0");
    EXPECT_EQ(rules::startAutoTask(1).outcome, NoRoom);
}

TEST_F(Cities, ASettledTaskRewardsTeamAndCityWithinTheirLimits) {
    const int id = recruit(1, 1);
    store::setTeam(1, {store::guard(id)});
    // Both figures start 5 below where they must stop, 20 and 200, so a larger gain is cut off.
    store::setCityFigures(1, 15, 195);
    store::addTask(1, {.minxin = 8, .jingyan = 9, .jibie = 6, .recruits = 3});

    const rules::TaskSettlement settlement = rules::settleTask(1, 6, {});
    ASSERT_EQ(settlement.team.size(), 1U);
    EXPECT_THAT(settlement.team[0].rise, testing::Optional(FieldsAre(1, 3, 800, 2990)));
    EXPECT_EQ(rules::guardAbility(store::guard(id)), 241);
    // Progress counts from the threshold of the current grade, not from zero: 163 of 1541, about
    // 0.106.
    EXPECT_NEAR(rules::gradeProgress(store::guard(id)), (3900 - 3737) / (5278.0 - 3737), 1e-6);
    EXPECT_THAT(idsOf(settlement.recruits), ElementsAre(2, 3, 4));
    EXPECT_EQ(store::city(1).popularFeelings, 20);
    EXPECT_EQ(store::city(1).flourishing, 200);
    EXPECT_FALSE(store::task(1));
}

TEST_F(Cities, ProbesFindByTheirWeightsWhileTheGoldLasts) {
    const std::vector<int> weights = rules::probeWeights();
    EXPECT_THAT(weights, ElementsAre(20115, 5028, 2235, 1257, 804, 558, 20115, 5028, 2235, 1257, 804, 558));
    // Draws count from 1 and the result is a place counted from 1. The first six weights add up to
    // 29997, so that draw still gives 6 and the next gives 7; all twelve make 59994, and a draw
    // beyond finds nothing.
    EXPECT_EQ(rules::pickWeighted(weights, 29997), 6);
    EXPECT_EQ(rules::pickWeighted(weights, 29998), 7);
    EXPECT_EQ(rules::pickWeighted(weights, 59995), std::nullopt);

    setWallet(40999, 0);
    int cities = 0;
    std::size_t guards = 0;
    while (const auto find = rules::probe()) {
        cities += find->city.has_value();
        guards += find->guard.has_value();
    }
    // The loop ends when the gold no longer pays for a probe, and the failed last call takes
    // nothing.
    EXPECT_EQ(State::gold(), 999);
    EXPECT_GT(cities, 0);
    EXPECT_GT(guards, 0U);
    EXPECT_EQ(store::guardsByCost().size(), guards);
}

TEST_F(Cities, AFindGoesToTheFirstEmptyPositionUpToALockedOne) {
    using enum rules::Placement::Outcome;
    EXPECT_THAT(rules::placeCity({4, 1}), FieldsAre(Placed, 1));
    ASSERT_TRUE(rules::unlockPosition(3));
    // Position 3 is open and empty, but the locked position 2 before it blocks the search.
    EXPECT_EQ(rules::placeCity({1, 1}).outcome, NextPositionLocked);
    ASSERT_TRUE(rules::unlockPosition(2));
    EXPECT_THAT(rules::placeCity({1, 1}), FieldsAre(Placed, 2));
    EXPECT_THAT(rules::placeCity({1, 1}), FieldsAre(Placed, 3));
    EXPECT_EQ(rules::placeCity({1, 1}).outcome, AllPositionsTaken);

    for (const int difficulty : {3, 3, 4, 5}) {
        // Asked before each of the four battles, a takeover must be refused until the last one is
        // won.
        EXPECT_EQ(rules::takeOver(FirstPositionCity), TakeOver::NothingConquered);
        const store::CityPosition position = store::cityPosition(1);
        EXPECT_EQ(rules::battleDifficulty(position.battlesNeeded, position.battlesWon), difficulty);
        rules::settleBattle(FirstPositionCity, difficulty, {});
    }
    EXPECT_EQ(rules::takeOver(FirstPositionCity), TakeOver::Done);
    EXPECT_EQ(rules::takeOver(FirstPositionCity), TakeOver::NothingConquered);
    EXPECT_EQ(store::city(2).grade, 4);
}

TEST_F(Cities, ConquestsFillOnlyUnlockedSlotsAndGivingUpFreesOne) {
    EXPECT_FALSE(rules::canGiveUpCity());
    for (int city = 2; city <= 5; ++city) EXPECT_EQ(conquer(), TakeOver::Done);
    EXPECT_EQ(conquer(), TakeOver::NoFreeSlot);
    // A takeover without a free slot keeps the conquest, so the takeOver after the unlocking
    // succeeds without another battle.
    EXPECT_TRUE(store::cityPosition(1).conquered());
    ASSERT_TRUE(rules::unlockCitySlot(6) && rules::unlockCitySlot(7));
    EXPECT_EQ(rules::takeOver(FirstPositionCity), TakeOver::Done);
    EXPECT_EQ(conquer(), TakeOver::Done);
    EXPECT_EQ(conquer(), TakeOver::AllCitiesOwned);

    const int guard = recruit(1, 3);
    rules::pendingTask(3);
    rules::giveUpCity(3);
    EXPECT_THAT(State::zhengshouArray2, ElementsAre(1, 1, 0, 1, 1, 1, 1));
    // The guard outlives the loss of his city and belongs to none; the city's task is deleted.
    EXPECT_EQ(store::guard(guard).cityId, 0);
    EXPECT_FALSE(store::task(3));
}

}  // namespace
