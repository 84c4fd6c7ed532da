/*
 * Plays whole games by chance: first with wild gestures, to see that the screen survives them and
 * ends a game once, then with proper chains, to see that the screen and the bare rules reach the
 * same state. beginGame seeds the dice, and the team, perks, gestures and pauses draw on them in
 * turn. A draw that is added or moved therefore changes what a seed plays from there on.
 */
#include <random>

#include "PlayTest.h"
#include "board/BoardExt.h"
#include "board/Move.h"
#include "board/Techniques.h"
#include "flow/FailedDialog.h"
#include "flow/SuccessDialog.h"
#include "shell/Random.h"
#include "tuner/Bot.h"

namespace {

using namespace game;
using namespace support;

class RandomGames : public PlayTest {
protected:
    // The bound is included: upTo(4) gives 0 to 4, and upTo(0) is always 0.
    int upTo(int most) { return static_cast<int>(dice_() % (most + 1)); }

    /// A generated board with a random team, gauges, props and boosters.
    void beginGame(int seed) {
        dice_.seed(seed);
        // Up to four guards stay within the five names that sendTeam has. Each gets up to five
        // techniques, numbered 1 to 27, and the same one may come twice.
        std::vector<std::vector<int>> team(upTo(4));
        for (auto& guard : team) std::generate_n(std::back_inserter(guard), upTo(5), [&] { return 1 + upTo(26); });
        sendTeam(team);
        // Values in braces are evaluated from left to right, unlike function arguments, so a seed
        // gives the same perks with any compiler.
        const board::Perks perks{
            .hammers = upTo(5), .colourChanges = upTo(5), .oilGauge = upTo(4), .waterGauge = upTo(6)};
        const auto strings = board::withPerks(board::generateLevel(1 + seed % 6, seed), perks);
        begin(strings, {.targetId = 50, .boosters = {upTo(1) == 0, upTo(2) == 0, upTo(2) == 0}});
        skipToTurn(1 + upTo(20));
    }

    // On a screen of 720 by 1280, x runs from -20 to 740 and y from -100 to 1100, so some points
    // lie just off it.
    Point anywhere() { return {upTo(760) - 20, upTo(1200) - 100}; }
    Point anyCell() { return centreOf({upTo(7), upTo(7)}); }

    void makeGesture() {
        // Ten outcomes are possible, and the four from 6 to 9 draw a chain, which keeps the game
        // moving towards its end among the stray gestures.
        switch (upTo(9)) {
            case 0: player.drag({anywhere(), anywhere(), anywhere()}); break;
            case 1: player.drag({anyCell(), anyCell(), anyCell()}); break;
            case 2: player.press(anyCell()).moveTo(anyCell()).wait(0.1s * upTo(8)).engine().touchCancelled(); break;
            case 3: useProp(board::Prop::Hammer); break;
            case 4: useProp(board::Prop::ColourChange); break;
            case 5: player.tap(anyCell(), 0s); break;
            default: drawAnyChain();
        }
        // Half of the pauses last at most 15 frames, so the next gesture often falls into a
        // running animation.
        player.wait(Player::Frame * (upTo(1) == 0 ? upTo(15) : upTo(120)));
    }

    void useProp(board::Prop prop) {
        if (level().count(prop) == 0 || level().isOver()) return;
        tapProp(prop);
        const Point target = anyCell();
        // The second tap, 80 to the right, may hit an open picker, the next barrel or nothing of
        // use.
        player.tap(target, 0.05s * upTo(10)).tap(target + Point(80, 0), 0s);
    }

    void drawAnyChain() {
        if (const auto chain = tuner::chooseChain(level())) drawChain(player, *chain);
        player.wait(Player::Frame * upTo(20)).release();
    }

    /// Puts down whatever prop is armed, and checks the screen if the game goes on.
    void comeToRest() {
        awaitTurn(player);
        // An armed prop or an open picker would count as something extra on the screen, so it is
        // dismissed with a tap in the corner before the check.
        player.tap({5, 5}, 0s);
        if (!level().isOver()) expectAtRest();
    }

    void expectEndsOnce() {
        player.wait(30s);
        // One of the two flags must be set, not both. As numbers they are 0 or 1, so each sound
        // and dialog must occur once for the true flag and not at all for the other.
        EXPECT_NE(level().levelWon, level().levelFailed);
        EXPECT_EQ(std::ranges::count(heard(), "success.mp3"), level().levelWon);
        EXPECT_EQ(std::ranges::count(heard(), "shibai.mp3"), level().levelFailed);
        EXPECT_EQ(findAll<SuccessDialog>().size(), level().levelWon);
        EXPECT_EQ(findAll<FailedDialog>().size(), level().levelFailed);
    }

private:
    std::mt19937 dice_;
};

TEST_F(RandomGames, SurviveAnyGestureAtAnyMoment) {
    int ended = 0;
    for (int seed = 0; seed < 120 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        beginGame(seed);
        for (int gesture = 0; gesture < 600 && !level().isOver() && !HasFailure(); ++gesture) {
            makeGesture();
            if (upTo(6) == 0) comeToRest();
        }
        if (!level().isOver()) continue;  // No chain was left to draw.
        expectEndsOnce();
        ++ended;
    }
    // Without this bound the test could pass while hardly a game reached its end.
    EXPECT_GT(ended, 100);
}

TEST_F(RandomGames, EndOnTheScreenExactlyAsTheyDoWithoutOne) {
    for (int seed = 0; seed < 60 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        beginGame(seed);
        while (const auto chain = tuner::chooseChain(level())) {
            board::LevelState expected = level();
            // Both plays of a move start from the same random seed, so that the new barrels agree.
            // The turn is part of it, which gives each move its own: seed 3 at turn 5 uses 8. The
            // expected state is a copy taken before the screen plays.
            seedRandom(seed + expected.turns);
            board::playMove(expected, *chain);
            seedRandom(seed + level().turns);
            playChain(player, *chain);
            if (expected.isOver()) {
                EXPECT_EQ(std::pair(level().fires, level().levelWon), std::pair(expected.fires, expected.levelWon));
                break;
            }
            ASSERT_EQ(level(), expected);
        }
    }
}

}  // namespace
