/*
 * Sends guards into prepared boards and skips ahead to the turn on which their technique acts.
 * What the screen arrives at is compared with the same move worked out by the board's rules alone,
 * and the guard's box shows where the figure stands during and after its act.
 */
#include <fmt/format.h>

#include "PlayTest.h"
#include "board/Move.h"
#include "board/Techniques.h"
#include "flow/FailedDialog.h"
#include "flow/SuccessDialog.h"
#include "shell/Random.h"
#include "shell/TeamLimits.h"

namespace {

using namespace game;
using namespace support;

using Guards = PlayTest;

TEST_F(Guards, ShowEveryTechniqueAndGoHome) {
    const board::Cells chain{{7, 0}, {6, 0}};
    for (int id = 1; id <= SkillCount; ++id) {
        SCOPED_TRACE(id);
        sendTeam({{}, {id}});
        begin(showpiece());
        const Sprite& guard = *picturesOf("knight3_1.png").at(0);
        const Rect home = guard.box();
        skipToTurn(board::technique(id).period);

        board::LevelState expected = level();
        // Both runs start from the same seed, so that random choices fall alike. Seeding only once
        // would let the rules' run use up numbers that the screen's run needs, and the levels
        // would differ.
        seedRandom(id);
        board::playMove(expected, chain);
        seedRandom(id);
        drawChain(player, chain);
        player.release().wait(1.7s);
        const bool acts = board::technique(id).family != board::TechniqueFamily::Idle;
        const bool pictured = acts && id % 3 == 0;
        if (pictured) player.shoot(fmt::format("play-technique-{:02}", id));
        awaitTurn(player);
        EXPECT_EQ(seesText("Ben used"), acts);
        if (pictured) player.wait(0.4s).shoot(fmt::format("play-technique-{:02}-toast", id));

        expectAtRest();
        EXPECT_EQ(level(), expected);
        EXPECT_EQ(guard.box(), home);
    }
}

TEST_F(Guards, StayOnTheScreenInItsCorner) {
    sendTeam({{13}});
    // Eight rows put the first barrel in the top right corner, where the guard's picture would
    // otherwise reach past both edges.
    begin(Sketch{{". . . . . . . b~", ".", ".", ".", ".", ".", ".", "r r"}});
    const Sprite& guard = *picturesOf("knight2_1.png").at(0);
    skipToTurn(board::technique(13).period);
    drawChain(player, {{0, 0}, {1, 0}});
    player.release().wait(1.6s);
    EXPECT_NEAR(guard.box().right(), screen.right, 1);
    EXPECT_NEAR(guard.box().top(), screen.top, 1);
}

TEST_F(Guards, WhoPutOutTheLastFireOnTheLastMoveWinTheLevelAndCloseTheBoard) {
    sendTeam({{9, 3}});
    begin(Sketch{.rows = {"r r"}, .fires = "101", .moves = 1, .colours = 1});
    skipToTurn(10);
    playChain(player, {{0, 0}, {1, 0}});
    // The drag tries to play on after the win. Points that stay at 10, two barrels at 5, show that
    // it wasn't taken.
    player.wait(1s).drag({centreOf({0, 0}), centreOf({1, 0})}).waitFor<SuccessDialog>().wait(5s);
    EXPECT_FALSE(showing<FailedDialog>());
    EXPECT_EQ(level().removalPoints, 10);
}

}  // namespace
