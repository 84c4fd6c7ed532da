// The tutorial on the board, when the player doesn't do as they are told.
#include <fmt/format.h>

#include "flow/SuccessDialog.h"
#include "flow/tutorial/Captions.h"
#include "play/Depth.h"
#include "play/PlayTest.h"
#include "support/Buttons.h"
#include "support/Newcomer.h"
#include "tuner/Bot.h"

namespace {

using namespace game;
using namespace support;

constexpr auto Hand = "hand2.png";
constexpr auto TapHint = "img_data_2009_14.png";

// Plays the tutorial on real levels. The newcomer does as the captions say up to the point of
// interest; the tests then touch something else, or change the level under the lesson, and check
// the caption, the stored step and whether the buttons work again.
class Lessons : public GameTest {
protected:
    /// Opens a level as a newcomer finds it whose main track stands at `step`.
    void begin(int number, int step, const board::Perks& perks = {}) { beginAfter(number - 1, number, step, perks); }
    /// The same, for one who has passed only this many levels.
    void beginAfter(int passed, int number, int step, const board::Perks& perks = {}) {
        // The save is written before the board opens, because the lesson depends on the step and
        // the levels passed that it finds there.
        pupil(passed, step, 1, 2);
        openBoard(player, withPerks(board::LevelStrings::ofLevel(number), perks), {.targetId = number});
        awaitTurn(player);
    }

    void goOnTo(int number) {
        newcomer.playUntil([number] { return caption() == number; });
    }

    // 0 stands for no caption at all, when no spotlight is lit.
    static int caption() { return litSpotlight() ? litSpotlight()->caption() : 0; }
    // Read from the database, so it shows what a lesson has saved and not merely how far it has
    // come on the screen.
    static int step() { return store::number("select stepHome2 from rawRecruit"); }
    static const board::LevelState& level() { return playScreen().level(); }
    // Refers to the running game's own state, so a change takes effect at once and without the
    // screen being told.
    static board::LevelState& levelToSpoil() { return const_cast<board::LevelState&>(level()); }

    // Needs the player, which the base class has already built by then.
    Newcomer newcomer{player};
};

TEST_F(Lessons, OnlyTheChainThatTheHandShowsIsPlayed) {
    begin(1, 1);
    goOnTo(caption::FollowTheHand);
    const board::LevelState before = level();

    // The path runs from {3, 5} down to {3, 2}. Drawn upwards it is ignored, and so is the pause
    // button; with only two links it brings a reminder and the hand again. Comparing the whole
    // level shows that neither attempt cost anything.
    drawChain(player, {{3, 2}, {3, 3}, {3, 4}, {3, 5}});
    player.release().tap(buttons::Pause);
    EXPECT_EQ(caption(), caption::FollowTheHand) << "from the wrong end";

    drawChain(player, {{3, 5}, {3, 4}});
    EXPECT_FALSE(seesPicture(Hand));
    player.release().wait(0.1s);
    EXPECT_EQ(caption(), caption::LinkOneColour) << "too short";
    EXPECT_TRUE(seesPicture(Hand));
    EXPECT_EQ(level(), before);

    // Leaves the path at {2, 5}, {4, 4} and {4, 2}, but meets its four cells in the right order,
    // which is enough.
    drawChain(player, {{3, 5}, {2, 5}, {3, 4}, {4, 4}, {3, 3}, {3, 2}, {4, 2}});
    player.release().wait(10s);
    EXPECT_EQ(caption(), caption::WaterPoursDown) << "straying beside the path does no harm";
    EXPECT_FALSE(level().levelWon) << "the water waits while the caption is read";
    player.tapSpotlight();
    EXPECT_TRUE(level().levelWon);
    EXPECT_EQ(step(), 2);
}

TEST_F(Lessons, OnTheBoardTheTapHintFadesInSlowlyAndBackOnlyHalfway) {
    begin(1, 1);
    // Returns at once, so that the times below are counted from the moment the caption appears.
    player.tapSpotlight(0s);
    ASSERT_EQ(caption(), caption::HouseIsBurning);
    const auto hint = [] { return picturesOf(TapHint).at(0)->opacity(); };
    player.wait(1s);
    EXPECT_LT(hint(), 200) << "still fading in";
    player.wait(1.8s);
    // At 2.8 s the hint has faded back to 100, not to 0, so it stays visible between blinks.
    EXPECT_EQ(hint(), 100) << "resting between two blinks";
}

TEST_F(Lessons, APuzzleShowsItsSolutionOnlyOnARetryAndLeavesThePauseButtonUntilThen) {
    begin(4, 2);
    EXPECT_FALSE(litSpotlight());
    // Getting through these taps also proves that the pause button works while no lesson is
    // running.
    player.tap(buttons::Pause).tap(buttons::Restart).tap(art::Ok);
    newcomer.playUntil([] { return seesPicture(Hand); });
}

TEST_F(Lessons, TheFirstTenLevelsTeachAnyoneAndTheLaterPuzzlesOnlyAPupil) {
    // Levels 10 and 11 lie on either side of the limit. The last three rows are replays because a
    // puzzle shows its solution only on a retry; without that, level 11 would teach nobody and
    // prove nothing.
    const struct {
        bool pupil;
        int level;
        bool replay;
        bool taught;
    } games[] = {{false, 1, false, true}, {false, 10, true, true}, {false, 11, true, false}, {true, 11, true, true}};
    for (const auto& game : games) {
        SCOPED_TRACE(fmt::format("{} at level {}", game.pupil ? "a pupil" : "a veteran", game.level));
        game.pupil ? pupil(game.level - 1, 2, 1, 0) : veteran(game.level - 1);
        openBoard(player, board::LevelStrings::ofLevel(game.level), {.targetId = game.level, .replay = game.replay});
        awaitTurn(player);
        player.wait(1s);
        EXPECT_EQ(litSpotlight() != nullptr, game.taught);
    }
}

TEST_F(Lessons, WhereALessonShowsTheWaterNoBarrelBurstsAndAPuzzlesSolutionEarnsNoProp) {
    // Level 4 appears as a first try, as a retry and as a task with the same number, so that only
    // the retried level may lose its burst and its props. Level 1 loses the burst but can still
    // earn.
    const struct {
        StartMode mode;
        int level;
        bool replay;
        bool bursts, earns;
    } games[] = {{StartMode::Level, 1, false, false, true},
                 {StartMode::Level, 4, true, false, false},
                 {StartMode::Level, 4, false, true, true},
                 {StartMode::Task, 4, true, true, true}};
    for (const auto& game : games) {
        SCOPED_TRACE(fmt::format("{} {}{}", game.mode == StartMode::Level ? "level" : "a task in city", game.level,
                                 game.replay ? " again" : ""));
        veteran(40);
        const PlayDescriptor descriptor{.startMode = game.mode, .targetId = game.level, .replay = game.replay};
        openBoard(player, board::LevelStrings::ofLevel(game.level), descriptor);
        awaitTurn(player);
        EXPECT_EQ(level().earning != board::PropEarning{}, game.earns);

        board::Cells chain = tuner::chooseChain(level()).value();
        // With a lesson running only its own chain is accepted, so the path is taken from the
        // script once the hand shows it. Without one, the chain that the bot chose is played.
        if (const script::Script* lesson = script::chooseScript(descriptor)) {
            newcomer.playUntil([] { return seesPicture(Hand); });
            const auto isChain = [](const script::SubStep& step) {
                return std::holds_alternative<script::Chain>(step.answer);
            };
            chain = std::get<script::Chain>(std::ranges::find_if(lesson->subSteps, isChain)->answer).path();
        }
        drawChain(player, chain);
        player.release();
        // The burst is recognised by its depth among the screen's direct children, straight after
        // the release and before it can be over.
        const auto isBurst = [](const auto& child) { return child->z() == play::depth::Burst; };
        EXPECT_EQ(std::ranges::any_of(playScreen().children(), isBurst), game.bursts);
    }
}

TEST_F(Lessons, TheGaugesDropWaitsForTheTapAndIsPointedAt) {
    begin(13, 2, {.waterGauge = 10});
    goOnTo(caption::GaugeIsFull);
    player.wait(5s);
    // Still the one water barrel: however long the caption stands, the full gauge holds its drop
    // back.
    EXPECT_EQ(level().board.barrelsOf(board::BarrelType::Water), (board::Cells{{5, 3}}));

    player.tapSpotlight(0s);
    // Drawn right after the tap, into the gap between the caption and the drop. If it were played,
    // the next caption wouldn't be the one about the drop.
    drawChain(player, {{5, 3}, {5, 2}});
    player.release().wait(1s);
    ASSERT_EQ(caption(), caption::DropFillsABarrel) << "no move slips in before the drop has left";
    // The spotlight's hole is turned back into a cell, and the barrel there must be the one that
    // has become water.
    const auto target = playScreen().geometry().cellAt(litSpotlight()->holes().front().centre());
    EXPECT_EQ(level().board.getSquare(target.value()).barrelKind, board::BarrelType::Water);
}

TEST_F(Lessons, APropGoesNowhereButToItsBarrelAndItsColour) {
    begin(20, 7);
    goOnTo(caption::MatchThisBarrel);
    player.tap(centreOf({2, 5}));
    // One slip ends on the neighbouring barrel, the other near the screen's corner. Neither may
    // open the colour picker.
    for (const Point slip : {centreOf({3, 6}), Point(5, 5)}) player.drag({centreOf({3, 5}), slip}).wait(1s);
    EXPECT_FALSE(seesPicture("chRed.png"));

    // The picker is open now. The wrong colour and a touch beside it must leave the one colour
    // change unspent; only the spotlight's own colour is applied.
    player.tapSpotlight().tap("chBlue.png").tap(Point(5, 5));
    EXPECT_EQ(level().chColorCount, 1);
    player.tapSpotlight();
    EXPECT_EQ(level().board.getSquare({3, 5}).colour, board::Type::Red);

    newcomer.playUntil([] { return step() == 8; });
    player.tap(buttons::Pause);
    EXPECT_TRUE(seesPicture(buttons::Restart));
}

TEST_F(Lessons, AStepThatCannotBeTakenEndsTheLessonAndFreesTheScreen) {
    // A lesson that has let go shows it in three ways: no spotlight, the next step stored, and a
    // pause button that opens its dialog again.
    const auto expectFreeAt = [this](int expectedStep) {
        EXPECT_FALSE(litSpotlight());
        EXPECT_EQ(step(), expectedStep);
        player.tap(buttons::Pause);
        EXPECT_TRUE(seesPicture(buttons::Restart));
    };

    begin(15, 4);
    goOnTo(caption::HammerEarned);
    // Takes the hammer away while the caption announces it, so that the step which uses it can't
    // be taken.
    levelToSpoil().hammerCount = 0;
    player.tapSpotlight();
    expectFreeAt(5);

    begin(1, 1);
    goOnTo(caption::FollowTheHand);
    // Breaks the middle of the path that the hand shows, so the chain asked for can no longer be
    // linked.
    levelToSpoil().board.squares[{3, 3}].colour = board::Type::Blue;
    player.tap(centreOf({3, 5}));
    expectFreeAt(2);
}

TEST_F(Lessons, AnEarlyWinEndsTheLessonAsIfItWereLearnt) {
    begin(13, 2, {.waterGauge = 10});
    // Puts the fire out by hand, so the level is won before the gauge's lesson has run. The step
    // still goes from 2 to 4.
    levelToSpoil().fires[5] = 0;
    newcomer.playUntil(showing<SuccessDialog>);
    EXPECT_FALSE(litSpotlight());
    EXPECT_EQ(step(), 4);
}

/// What a lesson waits for, and how a game can keep it from ever coming.
struct Missed {
    std::string cue;
    int passed;
    int level;
    int step;
    board::Perks perks;
    int spoiledAtCaption;  ///< 0: as soon as the board takes a move
    std::function<void(board::LevelState&)> spoil;
    int stepStored;  ///< The step that the lesson leads to, stored all the same.
};

// Leaves the gauge's drop no plain barrel to fill.
void makeEveryPlainBarrelWater(board::LevelState& level) {
    for (const board::Coord cell : level.board.barrelsOf(board::BarrelType::Plain)) {
        level.board.squares[cell].barrelKind = board::BarrelType::Water;
    }
}

TEST_F(Lessons, ACueThatCannotComeEndsTheLessonAndGivesTheBoardAndTheButtonsBack) {
    // For cues that fail to come without any meddling, because of the perks or the levels passed
    // that the row starts with.
    const auto nothing = [](board::LevelState&) {};
    const std::vector<Missed> cues{
        {"the water gauge runs full", 12, 13, 2, {.waterGauge = 20}, 0, nothing, 4},
        {"the gauge's drop finds a barrel",
         12,
         13,
         2,
         {.waterGauge = 10},
         caption::GaugeIsFull,
         makeEveryPlainBarrelWater,
         4},
        {"the hammer can be used", 13, 15, 4, {.hammers = 1}, 0, nothing, 5},
        {"the colour change can be used", 18, 20, 7, {.colourChanges = 1}, 0, nothing, 8},
        {"the picker offers the colour asked for",
         19,
         20,
         7,
         {},
         caption::MatchThisBarrel,
         [](board::LevelState& level) {
             // Makes the two barrels alike beforehand, so there is no other colour left to ask
             // for.
             level.board.squares[{3, 4}].colour = level.board.getSquare({3, 5}).colour;
         },
         8},
        {"the last chain wins",
         0,
         1,
         1,
         {},
         0,
         [](board::LevelState& level) {
             // Raises the burning houses to the highest fire, too much for the last chain, and
             // leaves the others unlit.
             for (int& fire : level.fires) fire = fire > 0 ? board::MaxFire : 0;
         },
         2},
    };
    for (const Missed& missed : cues) {
        SCOPED_TRACE(missed.cue);
        // The levels passed are given separately because some rows skip one: level 20 opens after
        // 18 in one row and after 19 in another.
        beginAfter(missed.passed, missed.level, missed.step, missed.perks);
        if (missed.spoiledAtCaption > 0) goOnTo(missed.spoiledAtCaption);
        missed.spoil(levelToSpoil());
        constexpr int Patience = 400;
        // Waits for both, since the step could be stored while the board is still busy. The limit
        // bounds how long the newcomer may go on trying.
        newcomer.playUntil([&] { return step() == missed.stepStored && playScreen().waitsForMove(); }, Patience);

        EXPECT_FALSE(litSpotlight());
        player.shoot(fmt::format("lesson-{}-missed-{}", missed.level, missed.spoiledAtCaption));
        player.tap(buttons::Pause);
        EXPECT_TRUE(seesPicture(buttons::Restart));
        player.tap(buttons::Continue);
        // As in any game, a touch beside an open colour picker only closes it.
        if (seesPicture("chRed.png") || seesPicture("chBlue.png")) player.tap(Point(5, 5));
        const int moves = level().bouts;
        playChain(player, tuner::chooseChain(level()).value());
        // A chain that ends the game may change the count by more than one, so a finished game is
        // accepted as well.
        EXPECT_TRUE(level().bouts == moves - 1 || level().isOver()) << "the board takes a chain";
    }
}

}  // namespace
