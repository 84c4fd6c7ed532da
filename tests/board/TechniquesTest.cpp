/*
 * Checks when the techniques of a team come due and what each one does to a level. Due times are
 * collected by asking for the queue turn after turn, while effects are tested by running a
 * technique directly. The last test joins both through a real move.
 */
#include <gmock/gmock.h>

#include <map>

#include "board/Move.h"
#include "board/Techniques.h"
#include "support/Boards.h"

namespace board {
namespace {

using support::Picture;
using support::pictureOf;
using support::Sketch;
using Queue = std::vector<QueuedTechnique>;

/// The turns up to `last` in which anything is queued.
std::map<int, Queue> schedule(const std::vector<std::vector<int>>& team, int last) {
    LevelState level = Sketch{}.start();
    for (int guard = 0; guard < std::ssize(team); ++guard) setGuardTechniques(level, guard, team[guard]);
    std::map<int, Queue> turns;
    for (int turn = 1; turn <= last; ++turn) {
        // Each call stands for one turn, so it has to be made even where nothing is due.
        if (const Queue queue = queueTechniques(level); !queue.empty()) turns[turn] = queue;
    }
    return turns;
}

// A pair is the guard and then the technique. Within a turn they go by guard and then by number,
// so 2 runs before 8 although 8 was given first. The 99 never comes up.
TEST(Techniques, ComeDueByTheirPeriodsAndRunGuardByGuard) {
    EXPECT_EQ(schedule({{14, 99}, {8, 2, 19, 25, 10}}, 20),
              (std::map<int, Queue>{{10, {{1, 2}, {1, 8}}}, {13, {{1, 19}}}, {20, {{0, 14}, {1, 2}, {1, 8}}}}));
}

// Two guards have 22 and three have 27, yet within 30 turns 22 comes due once, for guard 1, and 27
// once, for guards 0 and 2.
TEST(Techniques, TheTeamSharesExtraMovesAndRecolourings) {
    EXPECT_EQ(schedule({{27, 22}, {22, 27}, {27}}, 30),
              (std::map<int, Queue>{{15, {{1, 22}}}, {18, {{0, 27}, {2, 27}}}}));
}

// Charges persist between runs: 9 takes two from the fire, then one, then none. The first 7 takes
// one more and the second does nothing.
TEST(Techniques, HouseWaterLastsAsLongAsItsCharges) {
    LevelState level = Sketch{.fires = "006"}.start();
    std::vector<int> fires;
    for (const int id : {9, 9, 9, 7, 7}) {
        runTech(level, id);
        fires.push_back(level.fires[2]);
    }
    EXPECT_THAT(fires, testing::ElementsAre(4, 3, 3, 2, 2));
}

TEST(Techniques, ChangeTheBarrelsOrFindNothingToActOn) {
    struct Case {
        int id;
        Picture before;
        Picture after;  ///< Empty: it doesn't act.
    };
    // In the first case the r in the corner colours the block of three by three about it; the hole
    // and the liquids stay as they were.
    const Case cases[] = {
        {13, {"b b b b", "b g b b", "b . b* b", "r~ b b b"}, {"b b b b", "r r r b", "r . r* b", "r~ r r b"}},
        {13, {"r b*"}, {}},
        {18, {"r b g*"}, {"r~ b~ g*"}},
        {18, {"r b~"}, {"r~ b~"}},
        {16, {"r* _"}, {}},
        {21, {"r* b* g~"}, {"r b g~"}},
        {19, {"r b~"}, {}},
        {25, {"r b b"}, {}},
        {10, {"r b g~ g*"}, {}},
    };
    for (const auto& each : cases) {
        LevelState level = Sketch{each.before}.start();
        EXPECT_EQ(runTech(level, each.id).has_value(), !each.after.empty()) << each.id;
        // A technique that doesn't act must also leave the board as it was.
        EXPECT_EQ(pictureOf(level.board), each.after.empty() ? each.before : each.after) << each.id;
    }
}

TEST(Techniques, OnlyOneColourVanishesInATurn) {
    LevelState level = Sketch{{"r b g n", "r b g n"}}.start();
    const auto effect = runTech(level, 26);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->cells.size(), 2);
    EXPECT_TRUE(level.board.barrelsOf(effect->colour).empty());
    // 26 has already made a colour vanish in this turn, so 27 is refused until the queue is asked
    // for again, which begins the next turn.
    EXPECT_FALSE(runTech(level, 27));
    queueTechniques(level);
    EXPECT_TRUE(runTech(level, 27));
}

// At 19 turns the move played is the twentieth, when both techniques come due. One brings two more
// moves and the other wins, and either must count before the level is judged lost.
TEST(Techniques, CanSaveTheLastMove) {
    for (const auto& [id, won] : {std::pair(24, false), std::pair(8, true)}) {
        LevelState level = Sketch{.rows = {"r r"}, .moves = 1}.start();
        setGuardTechniques(level, 0, {id});
        level.turns = 19;
        playMove(level, {{0, 0}, {1, 0}});
        EXPECT_FALSE(level.levelFailed);
        EXPECT_EQ(level.levelWon, won);
        EXPECT_EQ(level.bouts, won ? 0 : 2);
    }
}

}  // namespace
}  // namespace board
