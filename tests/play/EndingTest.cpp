/*
 * Plays tiny sketched boards to a win or a loss and checks what follows: the score in the store,
 * the dialogs, the money, the analytics and the way to the next game. Boards of one or two moves
 * keep the sums exact, so expected scores are worked out by hand from barrels, houses and moves
 * left. Tests about a lost game start from lose(), which leaves the game just after the declined
 * offer, and go on by paying for a pass or for more moves.
 */
#include "PlayTest.h"
#include "flow/FailedDialog.h"
#include "flow/LevelLayer.h"
#include "flow/RestartGame.h"
#include "flow/SuccessDialog.h"
#include "flow/result/ScoreBoard.h"
#include "shell/store/Levels.h"
#include "shell/store/Tasks.h"
#include "shop/PopDialog.h"
#include "support/Buttons.h"
#include "support/Newcomer.h"

namespace {

using namespace game;
using namespace support;

// The order matters: the chain ends in column 0, so its water comes down on the first house, the
// one that oneFireUnderWater sets alight.
const board::Cells Pair{{1, 0}, {0, 0}};

class Ending : public PlayTest {
protected:
    /// Plays the one move of a game that can't be won, and turns down the pack that may be offered.
    void lose(const PlayDescriptor& descriptor) {
        // Neither barrel is marked with ~ as holding water, so the fires outlast the single move.
        begin(Sketch{.rows = {"r r"}, .fires = "23", .moves = 1, .colours = 1}, descriptor);
        playChain(player, Pair);
        // Between the lost move and the offer the pause button must be dead. The tap doesn't wait,
        // so the check comes before the offer can be mistaken for a pause dialog.
        player.wait(1.5s).shoot("play-lost").tap(buttons::Pause, 0, 0s);
        EXPECT_FALSE(showing<BaseDialog>());
        player.waitFor<PopDialog>();
        find<PopDialog>()->closeLayer();
        player.wait(Player::Settle);
    }
};

TEST_F(Ending, AWinIsScoredAndStoredOnceAndLeadsToTheNextLevel) {
    const auto [star2, star3] = store::starScores(41);
    // One move more than this is dealt, because the winning chain uses one up. If two stars took
    // 1000 points, 10 moves would be left, worth 1000, and the two barrels (10) and the houses (8
    // * 2 * 5 = 80) would make 1090.
    const int movesLeft = star2 / 100;
    begin(Sketch{.rows = {"r~ r~"}, .moves = movesLeft + 1, .perks = {.houseBlood = 2}}, {.targetId = 41});
    playChain(player, Pair);
    // The ten seconds give a second result dialog time to appear, which the count of one then
    // rules out.
    player.wait(1.5s).shoot("play-won").waitFor<SuccessDialog>().wait(10s);
    EXPECT_EQ(findAll<SuccessDialog>().size(), 1);

    // The list starts at 0, so level 41 is found at 40.
    const store::Level stored = store::levels().at(40);
    EXPECT_EQ(std::tuple(stored.score, stored.stars, stored.medal), std::tuple(movesLeft * 100 + 10 + 80, 2, true));
    EXPECT_EQ(GlobalSchedule::highestLevelPassed(), 41);

    playScreen().runEnterLevel();
    player.waitFor<RestartGame>().wait(2s);
    EXPECT_EQ(board::LevelStrings::load().hex1_3, board::LevelStrings::ofLevel(42).hex1_3);
}

/// How a game is won, and what the rules make of its last turn.
struct Win {
    const char* how;
    PlayDescriptor game;
    std::vector<std::vector<int>> techniques;  ///< by guard
    int turn;                                  ///< that the winning chain is played in
    Sketch board;
    bool passed = false;  ///< lost first, then passed for diamonds
    int movesLeft = 0;    ///< once the turn has ended and the win has taken its move; the bonus is 100 for each
};

constexpr int Level = 41;
// Sets the house bonus: 8 houses * 2 * 5 points = 80.
constexpr int HouseBlood = 2;
constexpr auto WinBanner = "success01.png";

/// Two houses burn, which only a guard's water can reach. Or one, under the chain's water.
Sketch twoFires(int moves) {
    return {.rows = {"r r"}, .fires = "101", .moves = moves, .colours = 1, .perks = {.houseBlood = HouseBlood}};
}
Sketch oneFireUnderWater(int moves) {
    return {.rows = {"r~ r"}, .fires = "1", .moves = moves, .colours = 1, .perks = {.houseBlood = HouseBlood}};
}

/// What the result's score board shows once it has counted: the barrels', the houses' and the moves' points.
std::vector<int> shownScores() {
    // Gathers the labels in child order, which is the order that the caller compares. std::stoi
    // throws on a label that doesn't start with a number, and a board still counting would give
    // numbers that are too low, so call this only once the result has settled.
    std::vector<int> scores;
    for (const auto& child : find<ScoreBoard>()->children()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get())) scores.push_back(std::stoi(label->text()));
    }
    return scores;
}

int experienceOf(int guardId) {
    return store::guard(guardId).experience;
}

TEST_F(Ending, AWinIsScoredWhenItsTurnHasEndedAndTheResultShowsWhatIsStored) {
    const PlayDescriptor numbered{.targetId = Level};
    const PlayDescriptor task{.startMode = StartMode::Task, .targetId = 1, .difficulty = 1};
    const PlayDescriptor battle{
        .startMode = StartMode::Battle, .targetId = 2, .difficulty = 3, .battlesWon = 0, .battlesNeeded = 3};
    // At turn 9 the chain's own water wins, and 5 moves become 4. At turn 10 a guard puts out the
    // fires after the chain, and the win takes a move of its own: 5 - 1 - 1 = 3. With technique 24
    // at turn 20 it is 5, so moves that a guard still has to give count towards the bonus even
    // though the fires are out.
    const std::vector<Win> wins{
        {"by a chain", numbered, {{9}}, 9, oneFireUnderWater(5), false, 4},
        {"by a guard's water, nothing else waiting", numbered, {{9}}, 10, twoFires(5), false, 3},
        {"by a guard's water, a gift still waiting", numbered, {{9}, {12}}, 10, twoFires(5), false, 3},
        {"by a guard's water, more moves still waiting", numbered, {{9, 24}}, 20, twoFires(5), false, 5},
        {"a task, by a guard's water", task, {{9}}, 10, twoFires(5), false, 3},
        {"a battle, by a guard's water, more moves waiting", battle, {{9, 24}}, 20, twoFires(5), false, 5},
        {"passed for diamonds after a loss", numbered, {}, 1, twoFires(1), true, 0},
    };
    for (const Win& win : wins) {
        SCOPED_TRACE(win.how);
        sendTeam(win.techniques);
        store::setTeam(win.game.targetId, store::team());
        // A copy from before the game, so that the experience gained can be measured against it.
        const std::vector<store::Guard> team = store::team();
        begin(win.board, win.game);
        skipToTurn(win.turn);
        playChain(player, Pair);
        if (win.passed) {
            // Tapped without a pause afterwards, so that the wait for the banner begins at once.
            player.waitFor<FailedDialog>().tap(art::PassLevel, 0s);
        }

        player.waitUntil([] { return seesPicture(WinBanner); }, 30s);
        // What the rules make of the game, which the save must hold before the banner tells of the win.
        const int houseBonus = board::Side * HouseBlood * 5;
        // For the first row this is 10 for two barrels, 80 for the houses and 4 * 100 for the
        // moves: 490.
        const int score = level().removalPoints + houseBonus + win.movesLeft * board::PointsPerMoveLeft;
        if (win.game.startMode == StartMode::Level) {
            EXPECT_EQ(store::levels().at(Level - 1).score, score);
        } else {
            for (const store::Guard& guard : team) {
                EXPECT_EQ(experienceOf(guard.id),
                          guard.experience + store::experienceReward(win.game.difficulty, guard.type));
            }
            if (win.game.startMode == StartMode::Task) {
                EXPECT_FALSE(store::task(win.game.targetId));
            }
        }

        player.waitFor<SuccessDialog>().wait(10s);
        // The win takes a move even when none is left, so the count may stand below zero, where
        // the panel shows 0.
        EXPECT_EQ(std::max(level().bouts, 0), win.movesLeft) << "as the moves panel shows them";
        // Stars and a best score are kept for numbered levels only; tasks and battles were checked
        // above by the guards' experience.
        if (win.game.startMode != StartMode::Level) continue;
        const auto [star2, star3] = store::starScores(Level);
        const store::Level stored = store::levels().at(Level - 1);
        EXPECT_EQ(stored.stars, score >= star3 ? 3 : score >= star2 ? 2 : 1);
        EXPECT_EQ(stored.score, score);
        EXPECT_THAT(shownScores(), testing::ElementsAre(level().removalPoints, houseBonus, win.movesLeft * 100));
        EXPECT_EQ(std::ssize(picturesOf("data_img_97_02.png")), stored.stars);
    }
}

TEST_F(Ending, AnalyticsHearsOfEachGameAndHowItEnded) {
    begin(
        Sketch{.rows = {"r r r"}, .fires = "23", .moves = 1, .colours = 1, .perks = {.hammers = 3, .colourChanges = 1}},
        {.targetId = 41});
    // The hammer hits the barrel outside Pair and costs no move, so the one move is still there
    // for the chain that loses the game.
    tapProp(board::Prop::Hammer);
    awaitTurn(player.tap(centreOf({2, 0})));
    playChain(player, Pair);
    player.waitFor<FailedDialog>();
    begin(Sketch{{"r r~"}}, {.targetId = 41});
    playChain(player, Pair);
    player.waitFor<SuccessDialog>();

    // A game reports under the number of its level, here once at its start and once at its end, so
    // two games give four entries in order. The prop has an event of its own.
    EXPECT_THAT(player.events(networkUtil::Event{41}),
                testing::ElementsAre("0|0|0|0", "2|5|2|1", "0|0|0|0", "1|0|0|0"));
    EXPECT_THAT(player.events(networkUtil::Event::PropUsed), testing::ElementsAre("1|1|41|0"));
}

TEST_F(Ending, AWinBehindThePauseClosesIt) {
    begin(Sketch{{"r r~"}});
    drawChain(player, Pair);
    // The pause is tapped while the winning move is still running. Two seconds later the dialog
    // must have gone by itself, as nothing taps Continue.
    player.release().tap(buttons::Pause, 0, 2s);
    EXPECT_FALSE(showing<BaseDialog>());
    player.waitFor<SuccessDialog>();
}

TEST_F(Ending, AWonBattleLeadsToTheNextAtItsDifficulty) {
    begin(Sketch{{"r r~"}},
          {.startMode = StartMode::Battle, .targetId = 2, .difficulty = 3, .battlesWon = 1, .battlesNeeded = 4});
    // Called directly, without playing the battle out: only the choice of the next board is under
    // test. Two boards are possible, so either is accepted.
    playScreen().runEnterLevel();
    player.waitFor<RestartGame>().wait(2s);
    EXPECT_THAT(board::LevelStrings::load().hex1_5, testing::AnyOf("4222", "3331"));
}

TEST_F(Ending, APassedLevelIsSafeFromTheMomentItIsPaid) {
    lose({.targetId = 41});
    const int diamonds = GlobalSchedule::diamonds();
    // No time passes between the tap and the check, so the pass must already be stored before the
    // result shows. The score has no bonus for moves: 10 for the barrels and 8 * 9 * 5 = 360 for
    // the houses make 370.
    player.tap(art::PassLevel, 0s);
    EXPECT_EQ(store::highestLevelPassed(), 41);
    player.waitFor<SuccessDialog>();
    EXPECT_EQ(GlobalSchedule::diamonds(), diamonds - 30);
    EXPECT_EQ(store::levels().at(40).score, 10 + 8 * 9 * 5);
    expectMoneyAgrees();
}

TEST_F(Ending, BoughtMovesReopenTheBoardUntilTheyTooRunOut) {
    save::setMoney(6000, 0);
    // The money was written to the save behind the running game's back, so the game is started
    // afresh to take it up.
    player.restart();
    lose({.startMode = StartMode::Task, .targetId = 1, .difficulty = 1});
    player.tap(art::Buy);
    expectAtRest();
    // The offer costs 5000 of the 6000 gold and gives 5 moves. With the one that was lost, the
    // game ends after 6 turns.
    EXPECT_EQ(std::pair(level().bouts, GlobalSchedule::gold()), std::pair(5, 1000));
    EXPECT_EQ(player.machine.mixer.music, "bg2.mp3");
    player.tap(buttons::Pause).tap(buttons::Continue);

    EXPECT_FALSE(playToTheEnd(player));
    EXPECT_EQ(level().turns, 6);
    EXPECT_TRUE(showing<FailedDialog>());
}

TEST_F(Ending, ThePauseLeadsBackToTheGameToARestartOrToTheMap) {
    begin(showpiece(), {.targetId = 41});
    // The drag is a chain drawn behind the pause dialog; all 18 moves must still be there
    // afterwards.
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
    // No barrel has a neighbour of its own colour, so there is nothing to link from the start.
    begin(Sketch{.rows = {"r b r", "b r b"}});
    Newcomer(player).playUntil(showing<RestartGame>, ActsToRestart);
}

}  // namespace
