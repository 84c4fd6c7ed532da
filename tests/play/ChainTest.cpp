/*
 * Drives a running board with touches and reads the outcome from the screen, the sounds and
 * level(). Opening covers what happens before the board first takes a move, Chains what a drawn
 * path does to it. Moves and points are mostly compared after expectAtRest, when the move has run
 * out. Where the timing itself is under test, fixed waits stand in for that, so their order and
 * length matter.
 */
#include "PlayTest.h"
#include "support/Buttons.h"

namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;

constexpr auto Cross = "menu_6_2001_0326.png";
constexpr auto WaterDrop = "waters_down1.png";

using Opening = PlayTest;
using Chains = PlayTest;

// The waits before the touches add up to 5.2 s, and 0.8 s later the board still isn't waiting for
// a move. The chain and the pause tap therefore fall inside the opening: no select sound may be
// heard, and no dialog may turn up afterwards.
TEST_F(Opening, ShowsTheLevelBeforeAnythingTakesATouch) {
    sendTeam({{}, {}, {}, {}, {}});
    openBoard(player, showpiece());
    player.wait(1.3s).shoot("play-opening-1-fires");
    player.wait(2.6s).shoot("play-opening-2-barrels");
    player.wait(1.3s).shoot("play-opening-3-moves");
    drawChain(player, {{2, 7}, {2, 6}});
    player.release().tap(buttons::Pause, 0, 0s).wait(0.8s);
    EXPECT_FALSE(playScreen().waitsForMove());
    EXPECT_THAT(heard(), testing::Not(Contains("select1.mp3")));

    player.wait(1s).shoot("play-board");
    EXPECT_TRUE(playScreen().waitsForMove());
    EXPECT_FALSE(showing<game::BaseDialog>());
    EXPECT_EQ(player.machine.mixer.music, "bg2.mp3");
    EXPECT_TRUE(seesText("Max") && !seesText("Sam"));
}

TEST_F(Opening, GoesOnWithoutFiresOrCells) {
    for (const Sketch& sketch : {Sketch{.rows = {"r r"}, .fires = ""}, Sketch{}}) {
        begin(sketch, {.targetId = 50, .boosters = {true, true, true}});
        expectAtRest();
    }
}

TEST_F(Opening, RunsTheBoostersInTurn) {
    openBoard(player, showpiece(), {.targetId = 50, .boosters = {true, true, true}});
    // Takes auto because it is called with both barrel kinds and colours. It reads the live board
    // at every call, so the water count has to be taken before the first booster adds its three.
    const auto count = [](auto what) { return level().board.barrelsOf(what).size(); };
    const auto water = count(board::BarrelType::Water);

    player.waitUntil([] { return seesPicture(WaterDrop); }).wait(0.2s).shoot("play-booster-water");
    EXPECT_EQ(count(board::BarrelType::Water), water + 3);
    EXPECT_GT(count(board::Type::Brown), 0);
    player.waitUntil([] { return seesPicture("MagicBool1.png"); }).wait(0.2s).shoot("play-booster-colour");
    EXPECT_EQ(count(board::Type::Brown), 0);
    player.waitUntil([] { return seesPicture(game::art::BoosterIcons.back()); }).wait(0.6s).shoot("play-booster-moves");
    EXPECT_FALSE(playScreen().waitsForMove());
    awaitTurn(player);
    // The showpiece starts with 18 moves, so 23 means that the last booster has added 5.
    EXPECT_TRUE(seesText("23"));
}

TEST_F(Chains, FollowTheFingerAtOnceAndAWrongColourSpoilsThemUntilItIsUndone) {
    begin(showpiece());
    // The corners leave out {3, 5}, yet it is linked as the fourth barrel. Six barrels match, then
    // {4, 3} and {5, 3} bring a cross and an error sound each. Going back to {4, 4} takes both off
    // without a sound, and {5, 4} becomes the seventh: 7 barrels at 5 points make 35.
    drawChain(player, {{2, 7}, {2, 6}, {3, 6}, {3, 4}, {4, 4}, {4, 3}, {5, 3}});
    EXPECT_EQ(picturesOf(Cross).size(), 2);
    player.wait(0.15s).shoot("play-chain-wrong-colour");

    player.moveTo(centreOf({4, 3})).moveTo(centreOf({4, 4})).moveTo(centreOf({5, 4}));
    EXPECT_FALSE(seesPicture(Cross));
    EXPECT_THAT(heard(), ElementsAre("select1.mp3", "select2.mp3", "select3.mp3", "select4.mp3", "select5.mp3",
                                     "select6.mp3", "selecterror.mp3", "selecterror.mp3", "select7.mp3"));
    player.release();
    expectAtRest();
    EXPECT_EQ(std::pair(level().removalPoints, level().bouts), std::pair(35, 17));
}

TEST_F(Chains, ThatAreShortWrongOrCancelledCostNothing) {
    begin(showpiece());
    const board::LevelState before = level();
    const Point start = centreOf({0, 3});
    const Point next = centreOf({0, 4});
    const std::vector<Point> paths[] = {
        {start},
        {start, next, centreOf({0, 5})},
        {centreOf({2, 3}), start, next},
        {start, next, {40, next.y}, next},
        {start, next, {next.x, 1110}},
        {start, next, {next.x, 330}},
    };
    // One comparison at the end covers all these gestures, since a chain that counted would take a
    // move and nothing here gives one back.
    for (const auto& path : paths) player.drag(path);
    player.press(start).moveTo(next).engine().touchCancelled();
    expectAtRest();
    EXPECT_EQ(level(), before);

    player.drag({start, next, {719, next.y}});
    expectAtRest();
    EXPECT_EQ(level().bouts, before.bouts - 1);
}

TEST_F(Chains, LetTheirLiquidRunAlongThemAndDownIntoTheHouse) {
    sendTeam({{}, {}, {}});
    begin(showpiece());
    drawChain(player, {{2, 7}, {2, 6}, {3, 6}, {3, 4}, {5, 4}, {5, 0}});
    player.wait(0.1s).shoot("play-chain");
    player.release().wait(0.25s).shoot("play-flow-1-burst");
    player.wait(0.45s).shoot("play-flow-2-walk");
    ASSERT_EQ(picturesOf(WaterDrop).size(), 2);
    EXPECT_NEAR(picturesOf(WaterDrop)[0]->y(), centreOf({4, 4}).y, 1);

    player.wait(0.5s);
    // Going by the waits, the fire still has its 5 at 1.2 s after the release and is down to 4 at
    // 1.7 s. The later check makes sure that the gauge's drop doesn't lower it again.
    EXPECT_EQ(level().fires[5], 5);
    player.wait(0.5s).shoot("play-flow-3-house");
    EXPECT_EQ(level().fires[5], 4);
    player.waitUntil([] { return level().bouts == 17; }).wait(0.15s).shoot("play-flow-4-gauge-drop");
    expectAtRest();
    EXPECT_EQ(level().fires[5], 4);
    EXPECT_TRUE(seesPicture("Home65_1.png"));
    EXPECT_THAT(heard(), testing::IsSupersetOf({"wateroutfire2.mp3", "oiloutfire.mp3", "wateroutfire3.mp3"}));
    player.shoot("play-flow-5-after");
}

class TallScreen : public PlayTest {
protected:
    TallScreen() : PlayTest(1080, 2340) {}
};

TEST_F(TallScreen, PlaysAlike) {
    sendTeam({{}, {}, {}, {}});
    begin(showpiece());
    playChain(player, {{7, 0}, {6, 0}});
    expectAtRest();
    EXPECT_EQ(level().bouts, 17);
    player.shoot("play-board-tall-screen");
}

}  // namespace
