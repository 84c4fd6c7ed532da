// The lessons against their boards, without a screen.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "board/Boosters.h"
#include "board/Chain.h"
#include "board/Move.h"
#include "board/Props.h"
#include "flow/tutorial/Captions.h"
#include "flow/tutorial/Script.h"
#include "shell/Random.h"
#include "support/Boards.h"
#include "support/GameTest.h"
#include "ui/Art.h"

namespace {

using namespace game::script;
namespace caption = game::caption;
using board::BarrelType;
using board::LevelState;

// Boards are filled at random, so one good run proves little. Each script is tried on this many of
// them.
constexpr int Seeds = 200;

// Plays the lessons' scripts on generated boards. A test picks a kind of visit, which makes the
// level, and lets follow() change that level in place. forEverySeed() repeats this with fresh
// random numbers.
class Scripts : public support::GameTest {
protected:
    /// As a player finds it who has just got there and has bought nothing.
    static LevelState firstVisit(int number) {
        // The gauges depend on the level: level 12 gets neither, level 20 the one for water, level
        // 26 both.
        return start(number, {.oilGauge = number > 25 ? 4 : 0, .waterGauge = number > 12 ? 10 : 0}, number - 1);
    }

    /// As a player finds it who has bought everything, and has chosen the boosters that change barrels.
    static LevelState lavishVisit(int number) {
        LevelState level = start(number, {10, 3, 3, 1, 3, 30}, 160);
        board::applyWaterBooster(level);
        board::applyColourBooster(level);
        return level;
    }

    /// Gives each answer that the script asks for, until the level is won.
    static void follow(const Script& script, LevelState& level, const std::function<void(int)>& atCaption = {}) {
        // What an earlier sub-step armed or aimed at is kept here, because a prop is used over
        // several sub-steps.
        std::optional<board::Prop> armed;
        board::Coord aim;
        for (const SubStep& step : script.subSteps) {
            // Called before the answer is played, so the callback sees the board as it is while
            // the caption is read. Captions go on after a win, though answers are then skipped.
            if (atCaption) atCaption(step.caption.number);
            if (level.levelWon) continue;
            if (const auto* chain = std::get_if<Chain>(&step.answer)) {
                ASSERT_TRUE(board::isPlayable(level.board, chain->path())) << testing::PrintToString(level);
                board::playMove(level, chain->path());
            } else if (const auto* arm = std::get_if<Arm>(&step.answer)) {
                // Notes the prop and checks that one is in stock. An empty stock would leave the
                // player stuck at this sub-step.
                ASSERT_GT(level.count(*(armed = arm->prop)), 0);
            } else if (const auto* target = std::get_if<Aim>(&step.answer)) {
                aim = target->cell;
                // A hammer strikes as soon as it is aimed and counts as a move of one cell. For
                // another prop the cell is kept for the Pick that follows.
                if (armed == board::Prop::Hammer) board::playMove(level, {aim});
            } else if (const auto* pick = std::get_if<Pick>(&step.answer)) {
                // The colour is given by pointing at a cell that has it. It must differ from that
                // of the aimed cell, or the change would do nothing.
                const board::Type asked = level.board.getSquare(pick->like).colour;
                ASSERT_NE(level.board.getSquare(aim).colour, asked);
                board::useColourChange(level, aim, asked);
            }
            ASSERT_FALSE(level.levelFailed);
        }
    }

    // Stops at the first failure, also one from an earlier script of the same test, so a fault is
    // not reported hundreds of times. The trace names the level and the seed, with which the trial
    // can be repeated.
    static void forEverySeed(const Script& script, const std::function<void()>& trial) {
        for (int seed = 1; seed <= Seeds && !HasFailure(); ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << script.level << ", seed " << seed);
            game::seedRandom(seed);
            trial();
        }
    }

private:
    static LevelState start(int number, const board::Perks& perks, int highestPassed) {
        // The perks go into the level's strings before the board is generated, since board and
        // colour count are both taken from them.
        const auto strings = withPerks(board::LevelStrings::ofLevel(number), perks);
        LevelState level(board::Board::generate(strings, strings.colourCount()));
        level.earning = board::propEarning(highestPassed, 8, 10);
        return level;
    }
};

TEST_F(Scripts, EveryPathIsThereInItsTurnAndOnlyTheLastOneWins) {
    for (const Script& script : allScripts()) {
        forEverySeed(script, [&] {
            // Cuts the script off before its last chain, along with whatever follows it. Chain,
            // caption, chain, caption becomes chain, caption.
            Script allButLastChain = script;
            while (!allButLastChain.subSteps.empty()) {
                const bool wasChain = std::holds_alternative<Chain>(allButLastChain.subSteps.back().answer);
                allButLastChain.subSteps.pop_back();
                if (wasChain) break;
            }
            LevelState level = firstVisit(script.level);
            // Copied before anything is played, so that both runs begin on the same board.
            LevelState almost = level;
            follow(script, level);
            EXPECT_EQ(level.levelWon, !script.freePlayFollows);
            follow(allButLastChain, almost);
            EXPECT_FALSE(almost.levelWon);
        });
    }
}

TEST_F(Scripts, UpgradesAndBoostersSpoilNoPath) {
    for (const Script& script : allScripts()) {
        forEverySeed(script, [&] {
            LevelState level = lavishVisit(script.level);
            follow(script, level);
            // With so many perks a lesson that goes over into free play may already be won by its
            // script, so here a win is allowed where the test above forbids it.
            EXPECT_TRUE(level.levelWon || script.freePlayFollows);
        });
    }
}

TEST_F(Scripts, WhatTheCaptionsSayIsTrueOfTheBoard) {
    struct Claim {
        int caption;
        board::Cells cells;
        BarrelType kind;
    };
    // The key is the level. A level may make several claims, as 26 does, hence the multimap.
    const std::multimap<int, Claim> claims{
        {1, {caption::ThisIsWater, {{3, 5}}, BarrelType::Water}},
        {2, {caption::TwoWaterBarrelsSideBySide, {{1, 3}, {2, 3}}, BarrelType::Water}},
        {5, {caption::TwoWaterBarrels, {{3, 4}, {4, 4}}, BarrelType::Water}},
        {6, {caption::WaterBarrelsBackToBack, {{3, 4}, {4, 4}}, BarrelType::Water}},
        {7, {caption::WaterFillsABarrel, {{4, 3}}, BarrelType::Water}},
        {9, {caption::WaterPassesWater, {{5, 5}, {5, 4}}, BarrelType::Water}},
        {15, {caption::StrikeThisBarrel, {{2, 2}}, BarrelType::Water}},
        {20, {caption::MatchThisBarrel, {{3, 5}}, BarrelType::Water}},
        {26, {caption::ThisIsOil, {{2, 1}, {3, 1}}, BarrelType::Oil}},
        {26, {caption::OilAndWaterCancel, {{1, 2}}, BarrelType::Plain}}};
    for (const Script& script : allScripts()) {
        forEverySeed(script, [&] {
            LevelState level = firstVisit(script.level);
            // follow() changes the level, so the state before play is kept for the comparison
            // below.
            const LevelState start = level;
            follow(script, level, [&](int caption) {
                for (const auto& [number, claim] : claims) {
                    if (number != script.level || claim.caption != caption) continue;
                    // The barrels named must be among those of that kind. Others of the kind may
                    // stand elsewhere on the board.
                    EXPECT_THAT(level.board.barrelsOf(claim.kind), testing::IsSupersetOf(claim.cells)) << caption;
                }
            });
            if (script.level != 26) return;
            EXPECT_EQ(level.fires[3], start.fires[3] + 1);
            // The cell that is claimed to be plain after the cancelling holds water at first,
            // which shows that play made it plain.
            EXPECT_EQ(start.board.getSquare({1, 2}).barrelKind, BarrelType::Water);
        });
    }
}

TEST_F(Scripts, EachLessonSpeaksInItsOwnWordsAndMovesAreExplainedFirst) {
    std::map<int, std::set<int>> levelsOfCaption;
    std::map<int, std::string> wordsOfLevel;
    for (const Script& script : allScripts()) {
        for (const SubStep& step : script.subSteps) {
            // A caption numbered 0 has no words.
            if (step.caption.number == 0) continue;
            levelsOfCaption[step.caption.number].insert(script.level);
            wordsOfLevel[script.level] +=
                engine::text(game::texts::Captions, "key" + std::to_string(step.caption.number));
        }
    }
    for (const auto& [caption, levels] : levelsOfCaption) {
        EXPECT_THAT(levels, testing::SizeIs(1)) << "caption " << caption << " is shown on more than one level";
    }
    // The map is sorted by level, so the first match is the lowest level that speaks of moves.
    const auto firstToSpeakOfMoves = std::ranges::find_if(
        wordsOfLevel, [](const auto& lesson) { return lesson.second.find("move") != std::string::npos; });
    ASSERT_NE(firstToSpeakOfMoves, wordsOfLevel.end());
    EXPECT_EQ(firstToSpeakOfMoves->first, allScripts().front().level) << "moves count from the first level";
}

TEST_F(Scripts, APuzzleCanBeLostButNeverRunsOutOfChains) {
    for (const Script& script : allScripts()) {
        if (!script.showsOnRetry()) continue;
        int losses = 0;
        forEverySeed(script, [&] {
            LevelState level = firstVisit(script.level);
            while (!level.isOver()) {
                // Without a playable chain the loop would draw pairs for ever, so this check also
                // ends it.
                ASSERT_TRUE(level.board.initCheck());
                const board::Coord cell = board::AllCells[game::random(0, board::AllCells.size() - 1)];
                // At an edge the neighbour may lie off the board. Such a pair is dropped before
                // isPlayable() sees it, and a new one is drawn.
                const board::Cells pair{cell, cell + board::Neighbours[game::random(0, 3)]};
                if (board::onBoard(pair.back()) && board::isPlayable(level.board, pair)) board::playMove(level, pair);
            }
            losses += level.levelFailed;
        });
        // Random play must lose more than 100 of the 200 boards, or the puzzle would hardly be
        // one.
        EXPECT_GT(losses, Seeds / 2) << "level " << script.level;
    }
}

}  // namespace
