/*
 * Plays moves on small sketched boards and checks each stage: the chain under the finger, the
 * liquids that flow out of it, falling barrels, gauges, winning and losing, score, props and
 * boosters. Cells are written as column and row, with row 0 at the bottom, so the last line of a
 * sketch is row 0. In the sketches ~ marks water, * oil, a dot a hole and _ a gap.
 */
#include <gmock/gmock.h>

#include "board/Boosters.h"
#include "board/Chain.h"
#include "board/Gauges.h"
#include "board/Gravity.h"
#include "board/Move.h"
#include "board/Props.h"
#include "board/Removal.h"
#include "board/Score.h"
#include "support/Boards.h"

namespace board {
namespace {

using support::Picture;
using support::pictureOf;
using support::Sketch;
using testing::ElementsAre;

// A finger may skip cells between two events, so the missing ones are filled in. The hole at (1,
// 0) forces a detour through row 1, while column 3 has no cell at all and so can't be crossed,
// which gives an empty walk.
TEST(ChainWalk, FollowsAFastFingerCellByCellAndRoundHoles) {
    const Board open = Sketch{support::fullBoard()}.start().board;
    EXPECT_EQ(walkTowards(open, {0, 0}, {3, 1}), (Cells{{1, 0}, {2, 0}, {2, 1}, {3, 1}}));

    const Board holed = Sketch{{"r r r . r", "r . r . r"}}.start().board;
    EXPECT_EQ(walkTowards(holed, {0, 0}, {2, 0}), (Cells{{0, 1}, {1, 1}, {2, 1}, {2, 0}}));
    EXPECT_EQ(walkTowards(holed, {2, 1}, {4, 1}), Cells{});
}

// The last two steps of this chain go up, so the walk stops at (2, 1). A climb in the middle
// stays, as the next chain shows.
TEST(Flows, WalkTheChainButDontClimbItsEnd) {
    const Walk walk = planWalk({{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {2, 3}}, 0);
    EXPECT_EQ(walk.end, (Coord{2, 1}));
    EXPECT_EQ(walk.firstHeading, Heading::Rightwards);
    std::vector<int> turns;
    for (const Leg& leg : walk.legs) turns.push_back(leg.degrees);
    // Moves have 0 degrees and turns stand between them: right, turn down by 90, down, turn back,
    // right.
    EXPECT_THAT(turns, ElementsAre(0, 90, 0, -90, 0));
    EXPECT_EQ(duration(walk.legs), FlowTime(800));

    EXPECT_EQ(planWalk({{0, 0}, {0, 1}, {1, 1}}, 0).end, (Coord{1, 1}));
    // Nothing is left to walk once the climb is cut off, yet it still takes 100.
    EXPECT_EQ(duration(planWalk({{0, 0}, {0, 1}}, 0).legs), FlowTime(100));
}

TEST(Flows, EndInBarrelsOrHouses) {
    struct Case {
        const char* name;
        Picture before;
        Picture after;
        int fireBefore, fireAfter;
    };
    // Where two flows meet, order decides. In the case of the shorter walk, water passes the full
    // barrel and lowers the fire to 1, then oil spoils the barrel. The other way round the water
    // would refill the barrel and the fire stay at 2.
    const Case cases[] = {
        {"water passes water and fills", {"r r~", "b~", "b", "g"}, {"_ _", "b~", "b~", "g"}, 2, 2},
        {"water spoils oil", {"r r~", "b*"}, {"_ _", "b"}, 2, 2},
        {"oil spoils water", {"r r*", "b~"}, {"_ _", "b"}, 2, 2},
        {"water passes holes and gaps", {"r r~", ".", "_", "b~"}, {"_ _", "", "_", "b~"}, 2, 1},
        {"the second flow meets the first one's barrel", {"r~ r~", "b"}, {"_ _", "b~"}, 2, 1},
        {"the shorter walk falls first", {"r~ r*", "b~"}, {"_ _", "b"}, 2, 1},
        {"oil feeds a fire", {"r r*"}, {"_ _"}, 2, 3},
        {"up to six", {"r r*"}, {"_ _"}, 6, 6},
        {"a house that is out stays out", {"r~ r*"}, {"_ _"}, 1, 0},
    };
    for (const auto& each : cases) {
        LevelState level = Sketch{each.before, std::to_string(each.fireBefore) + "1"}.start();
        const int top = static_cast<int>(each.before.size()) - 1;
        // The chain runs from column 1 to column 0, so both liquids come down in column 0, the one
        // whose fire is checked.
        Removal(level, {{1, top}, {0, top}}).finish(level);
        EXPECT_EQ(pictureOf(level.board), each.after) << each.name;
        EXPECT_EQ(level.fires[0], each.fireAfter) << each.name;
    }
}

// In column 0 the g~ falls past the hole from row 3 to row 1 and keeps its water. Only one colour
// is in play, so the new barrels are known to be r.
TEST(Gravity, BarrelsFallPastHolesWithTheirLiquidAndNewOnesArePlain) {
    LevelState level = Sketch{.rows = {"n p _", "g~ k b", ". b b", "b* r b", "r r b"}, .colours = 1}.start();
    playMove(level, {{0, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(pictureOf(level.board), (Picture{"r r _", "n r b", ". p b", "g~ k b", "b* b b"}));
}

TEST(Gauges, SendADropForEachCapacityAndOilOnlyForRealMoves) {
    LevelState level = Sketch{.rows = support::fullBoard(), .perks = {.oilGauge = 2, .waterGauge = 5}}.start();
    const Cells fresh{{0, 7}, {1, 7}, {2, 7}};
    const Cells chain{{0, 0}, {1, 0}};
    EXPECT_TRUE(advanceGauges(level, chain, fresh).oil.empty());
    // A single cell is no real move, so the oil gauge stays at 1 of 2 and the next chain fills it.
    EXPECT_TRUE(advanceGauges(level, {{0, 0}}, fresh).oil.empty());

    level.waterGaugePoints = 17;
    // 17 points at a capacity of 5 make three drops and leave 2. Oil takes one of the three fresh
    // barrels and water the other two, so the third drop finds no place.
    const GaugeAdvance advance = advanceGauges(level, chain, fresh);
    ASSERT_EQ(advance.water.size(), 3);
    EXPECT_EQ(advance.water.back(), std::nullopt);
    EXPECT_EQ(level.board.barrelsOf(BarrelType::Water).size(), 2);
    EXPECT_THAT(level.board.barrelsOf(BarrelType::Oil), ElementsAre(advance.oil.at(0)));
    EXPECT_EQ(std::pair(level.waterGaugePoints, level.oilGaugeCount), std::pair(2, 0));
}

// The hammer blow on one cell uses up the hammer but neither a move nor a turn. The only fire is
// in column 3, so the chain of r can't reach it and loses, while the chain ending there brings its
// water to it and wins on the same last move.
TEST(Moves, TheLastOneLosesUnlessItWinsAndAHammerBlowIsNone) {
    const Sketch sketch{.rows = {"r r b~ b"}, .fires = "0001", .moves = 1, .perks = {.hammers = 1}};
    LevelState lost = sketch.start();
    playMove(lost, {{2, 0}});
    EXPECT_EQ(std::tuple(lost.bouts, lost.turns, lost.hammerCount, lost.isOver()), std::tuple(1, 0, 0, false));
    playMove(lost, {{0, 0}, {1, 0}});
    EXPECT_TRUE(lost.levelFailed);

    LevelState won = sketch.start();
    playMove(won, {{2, 0}, {3, 0}});
    EXPECT_TRUE(won.levelWon && !won.levelFailed);
    EXPECT_EQ(settleWin(won).movesBonus, 0);
}

TEST(Score, CountsBarrelsHousesAndMovesLeft) {
    LevelState level = Sketch{.rows = {"r r~"}, .moves = 5, .perks = {.houseBlood = 2}}.start();
    playMove(level, {{1, 0}, {0, 0}});
    const Score score = settleWin(level);
    // 10 for the barrels, 80 for eight houses of blood 2, and 400 for the four moves left make
    // 490. Reaching a limit exactly is enough for its star.
    EXPECT_EQ(score.total(), 10 + 8 * 2 * 5 + 400);
    EXPECT_THAT((std::array{score.stars(491, 600), score.stars(490, 491), score.stars(0, 490)}), ElementsAre(1, 2, 3));
}

// With these lengths a hammer takes three barrels and a colour change four. The hammer is unlocked
// from 14 on and the colour change from 19; until then four barrels still earn a hammer. The fifth
// barrel has another colour and spoils the chain.
TEST(Props, LongChainsOfOneColourEarnThoseThatAreUnlocked) {
    LevelState level = Sketch{{"r r r r b"}}.start();
    const auto earned = [&](int passed, int length) {
        level.earning = propEarning(passed, 3, 4);
        Cells chain;
        for (int column = 0; column < length; ++column) chain.push_back({column, 0});
        return generateProp(level, chain);
    };
    EXPECT_EQ(earned(13, 4), std::nullopt);
    EXPECT_EQ(earned(14, 2), std::nullopt);
    EXPECT_EQ(earned(14, 3), Prop::Hammer);
    EXPECT_EQ(earned(18, 4), Prop::Hammer);
    EXPECT_EQ(earned(19, 4), Prop::ColourChange);
    EXPECT_EQ(earned(19, 5), std::nullopt);
}

// Only r and g are plain, so two barrels get water and a second try finds none. By weight g is the
// rarest colour in use, with 1 against 3, and turns into b; r has weight 0 and is left alone.
TEST(Boosters, WaterWhatPlainBarrelsThereAreAndMergeTheRarestColour) {
    LevelState level = Sketch{.rows = {"r b* g g* ."}, .weights = "031"}.start();
    EXPECT_EQ(applyWaterBooster(level).size(), 2);
    EXPECT_TRUE(applyWaterBooster(level).empty());
    applyColourBooster(level);
    EXPECT_EQ(pictureOf(level.board), Picture{"r~ b* b~ b*"});
}

}  // namespace
}  // namespace board
