#include "PlayTest.h"
#include "flow/FailedDialog.h"
#include "flow/LevelLayer.h"
#include "flow/RestartGame.h"
#include "flow/SuccessDialog.h"
#include "shell/store/Levels.h"
#include "shop/PopDialog.h"
#include "support/Buttons.h"
#include "support/Newcomer.h"

namespace {

using namespace game;
using namespace support;

const board::Cells Pair{{1, 0}, {0, 0}};

class Ending : public PlayTest {
protected:
    /// Plays the one move of a game that can't be won, and turns down the pack that may be offered.
    void lose(const PlayDescriptor& descriptor) {
        begin(Sketch{.rows = {"r r"}, .fires = "23", .moves = 1, .colours = 1}, descriptor);
        playChain(player, Pair);
        player.wait(1.5s).shoot("play-lost").tap(buttons::Pause, 0, 0s);
        EXPECT_FALSE(showing<BaseDialog>());
        player.waitFor<PopDialog>();
        find<PopDialog>()->closeLayer();
        player.wait(Player::Settle);
    }
};

TEST_F(Ending, AWinIsScoredAndStoredOnceAndLeadsToTheNextLevel) {
    const auto [star2, star3] = store::starScores(41);
    const int movesLeft = star2 / 100;
    begin(Sketch{.rows = {"r~ r~"}, .moves = movesLeft + 1, .perks = {.houseBlood = 2}}, {.targetId = 41});
    playChain(player, Pair);
    player.wait(1.5s).shoot("play-won").waitFor<SuccessDialog>().wait(10s);
    EXPECT_EQ(findAll<SuccessDialog>().size(), 1);

    const store::Level stored = store::levels().at(40);
    EXPECT_EQ(std::tuple(stored.score, stored.stars, stored.medal), std::tuple(movesLeft * 100 + 10 + 80, 2, true));
    EXPECT_EQ(GlobalSchedule::highestLevelPassed(), 41);

    playScreen().runEnterLevel();
    player.waitFor<RestartGame>().wait(2s);
    EXPECT_EQ(board::LevelStrings::load().hex1_3, board::LevelStrings::ofLevel(42).hex1_3);
}

TEST_F(Ending, AnalyticsHearsOfEachGameAndHowItEnded) {
    begin(
        Sketch{.rows = {"r r r"}, .fires = "23", .moves = 1, .colours = 1, .perks = {.hammers = 3, .colourChanges = 1}},
        {.targetId = 41});
    tapProp(board::Prop::Hammer);
    awaitTurn(player.tap(centreOf({2, 0})));
    playChain(player, Pair);
    player.waitFor<FailedDialog>();
    begin(Sketch{{"r r~"}}, {.targetId = 41});
    playChain(player, Pair);
    player.waitFor<SuccessDialog>();

    EXPECT_THAT(player.events(networkUtil::Event{41}),
                testing::ElementsAre("0|0|0|0", "2|5|2|1", "0|0|0|0", "1|0|0|0"));
    EXPECT_THAT(player.events(networkUtil::Event::PropUsed), testing::ElementsAre("1|1|41|0"));
}

TEST_F(Ending, AWinBehindThePauseClosesIt) {
    begin(Sketch{{"r r~"}});
    drawChain(player, Pair);
    player.release().tap(buttons::Pause, 0, 2s);
    EXPECT_FALSE(showing<BaseDialog>());
    player.waitFor<SuccessDialog>();
}

TEST_F(Ending, AWonBattleLeadsToTheNextAtItsDifficulty) {
    begin(Sketch{{"r r~"}},
          {.startMode = StartMode::Battle, .targetId = 2, .difficulty = 3, .battlesWon = 1, .battlesNeeded = 4});
    playScreen().runEnterLevel();
    player.waitFor<RestartGame>().wait(2s);
    EXPECT_THAT(board::LevelStrings::load().hex1_5, testing::AnyOf("4222", "3331"));
}

TEST_F(Ending, APassedLevelIsSafeFromTheMomentItIsPaid) {
    lose({.targetId = 41});
    const int diamonds = GlobalSchedule::diamonds();
    player.tap(art::PassLevel, 0s);
    EXPECT_EQ(store::highestLevelPassed(), 41);
    player.waitFor<SuccessDialog>();
    EXPECT_EQ(GlobalSchedule::diamonds(), diamonds - 30);
    EXPECT_EQ(store::levels().at(40).score, 10 + 8 * 9 * 5);
    expectMoneyAgrees();
}

TEST_F(Ending, BoughtMovesReopenTheBoardUntilTheyTooRunOut) {
    save::setMoney(6000, 0);
    player.restart();
    lose({.startMode = StartMode::Task, .targetId = 1, .difficulty = 1});
    player.tap(art::Buy);
    expectAtRest();
    EXPECT_EQ(std::pair(level().bouts, GlobalSchedule::gold()), std::pair(5, 1000));
    EXPECT_EQ(player.machine.mixer.music, "bg2.mp3");
    player.tap(buttons::Pause).tap(buttons::Continue);

    EXPECT_FALSE(playToTheEnd(player));
    EXPECT_EQ(level().turns, 6);
    EXPECT_TRUE(showing<FailedDialog>());
}

TEST_F(Ending, ThePauseLeadsBackToTheGameToARestartOrToTheMap) {
    begin(showpiece(), {.targetId = 41});
    player.tap(buttons::Pause).drag({centreOf({6, 0}), centreOf({7, 0})}).tap(buttons::Continue);
    expectAtRest();
    EXPECT_EQ(level().bouts, 18);
    EXPECT_FALSE(player.machine.mixer.musicPaused);

    player.tap(buttons::Pause).tap(buttons::Restart).tap(art::Ok);
    EXPECT_TRUE(showing<RestartGame>());

    // In the middle of a move, with everything in the air.
    begin(showpiece(), {.targetId = 41});
    drawChain(player, {{3, 5}, {3, 4}, {5, 4}, {5, 0}});
    player.release().tap(buttons::Pause, 0, 0.7s).tap(buttons::Leave, 0, 0.7s).tap(art::Ok);
    EXPECT_TRUE(showing<LevelLayer>());
}

// The benchmarks' career and the whole-game journey rely on it: a newcomer who turned the question down would pause
// and ask again for ever.
TEST_F(Ending, ANewcomerWhoseBoardHasNoChainLeftStartsTheLevelAgain) {
    constexpr int ActsToRestart = 10;
    begin(Sketch{.rows = {"r b r", "b r b"}});
    Newcomer(player).playUntil(showing<RestartGame>, ActsToRestart);
}

}  // namespace
