/*
 * Checks the game-wide state kept in GlobalSchedule: a new player's starting values, the counts
 * behind the badges, what outlasts a restart, and how often offers come up. Several tests first
 * change the save, through SQL or State's own setters, and then read State after veteran() or a
 * restart. Offers that depend on chance are sampled a thousand times and checked against a range.
 */
#include "shell/SettingKeys.h"
#include "shell/bridge/DataSynchroniz.h"
#include "shell/store/Guards.h"
#include "support/GameTest.h"

namespace {

using namespace game;
using namespace support;
using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;

using State = GlobalSchedule;
using GlobalState = GameTest;

int timesInAThousand(const std::function<bool()>& offer) {
    int times = 0;
    for (int draw = 0; draw < 1000; ++draw) times += offer();
    return times;
}

TEST_F(GlobalState, ANewPlayerStartsWithTheSeed) {
    EXPECT_EQ(wallet(), (Money{10000, 50}));
    for (const Booster booster : Boosters) EXPECT_EQ(State::getForeverProp(booster), 2);
    EXPECT_TRUE(State::isAtStep({Track::Main, 1}) && State::isAtStep({Track::Cities, 1}) &&
                State::isAtStep({Track::Hammer, 0}));
    EXPECT_THAT(State::globalUpArray, ElementsAre(0, 8, 0, 10, 10, 4, 0, 1, 10, 120));
    EXPECT_THAT(State::zhengshouArray2, ElementsAre(1, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(State::giftsNum, 1);
    EXPECT_TRUE(State::isLogin && State::isFirstAnim && State::isSound && !State::isSuccessGits);
    EXPECT_EQ(DataSynchroniz::getGuardStrength(store::GiftGuardId - 1), 10);
}

TEST_F(GlobalState, TheBadgesCountWhatWaits) {
    store::execute("update dayGifts set getdate = 1 where id in (31, 32)");
    store::execute("update users set experience = 1");
    store::execute("update configs set updateType1 = 3");
    // Rows 31 and 32 are already claimed, so the one gift waiting at level 29 comes from the
    // purchase state set above. Level 30 brings the third level gift within reach, which makes
    // two.
    veteran(29);
    EXPECT_EQ(State::giftsNum, 1);
    EXPECT_EQ(State::updateGradeNum, 7);
    veteran(30);
    EXPECT_EQ(State::giftsNum, 2);
}

TEST_F(GlobalState, TutorialStepsSurviveARestartUntilItIsFinished) {
    State::seveStep({Track::Cities, 8});
    player.restart();
    EXPECT_TRUE(State::isAtStep({Track::Cities, 8}));
    State::finishTutorial();
    EXPECT_FALSE(State::isAtStep({Track::Cities, 8}));
    player.restart();
    EXPECT_FALSE(State::isRawRecruit);
    EXPECT_EQ(State::getStep(Track::Cities), 0);
}

TEST_F(GlobalState, ABoughtHeroPackIsOfferedAgainAtEveryThirdLaunch) {
    State::setleng(setting::HeroPackBought, 1);
    // The setting is written once, before the loop, so the launches are counted from the purchase:
    // two silent, the third not, the fourth silent again.
    for (const bool silent : {true, true, false, true}) {
        player.restart();
        EXPECT_EQ(State::is12Lingqu, silent);
    }
}

TEST_F(GlobalState, StrengthReportsOutOfRangeAreDropped) {
    for (const auto& [guard, strength] : {std::pair(35, 7), {35, 11}, {35, -1}, {0, 5}, {36, 5}}) {
        player.host().reportStrength(guard, strength);
    }
    player.wait(0.1s);
    EXPECT_EQ(store::guard(35).strength, 7);
    // Guard 35 accounts for 7 and the seeded gift guard for the other 10, so a dropped report that
    // reached some other row would change the sum.
    EXPECT_EQ(store::number("select sum(strength) from guard"), 17);
}

TEST_F(GlobalState, TheFourthFailureInARowBringsTheSkipOfferButNotAtTheFirstLaunch) {
    const auto skipOffer = [] { return State::isNotes(Occasion::LevelTapped, 12); };
    // The failure at 13 breaks the run, so the count starts again and the last four failures at 12
    // make four in a row.
    for (const int level : {12, 13, 12, 12, 12, 12}) State::writeNotes(Note::LevelFailed, level);
    EXPECT_EQ(timesInAThousand(skipOffer), 0);

    veteran(11);
    State::writeNotes(Note::LevelFailed, 11);
    EXPECT_EQ(timesInAThousand(skipOffer), 1000);
    State::writeNotes(Note::LevelFailed, 12);
    // The bounds lie about four standard deviations from the expected count. For 700 in 1000 one
    // deviation is roughly 14.5, hence the margin of 60.
    EXPECT_THAT(timesInAThousand(skipOffer), AllOf(Gt(640), Lt(760)));
    EXPECT_THAT(timesInAThousand([] { return State::isNotes(Occasion::ExchangeCancelled); }), AllOf(Gt(540), Lt(660)));
    EXPECT_THAT(timesInAThousand([] { return State::isNotes(Occasion::LevyCollected); }), AllOf(Gt(60), Lt(140)));
}

}  // namespace
