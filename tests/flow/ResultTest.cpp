/*
 * Checks what follows a win: the counting of the score, the result dialog with its stars and
 * buttons, the notices and offers that come after it, and the changes to guards, tasks and cities.
 * The fixture is the dialog's delegate and notes the callbacks in a list. Progress, teams and
 * tasks have to be in the store before a dialog is made, because the settle functions run while
 * its arguments are evaluated. Waits matter too, since the buttons do not answer until the
 * counting is over.
 */
#include "flow/LevelLayer.h"
#include "flow/RestartGame.h"
#include "flow/StartGame.h"
#include "flow/SuccessLayer.h"
#include "flow/UpdateWarning.h"
#include "flow/result/GradeRiseShow.h"
#include "flow/result/GuardCards.h"
#include "flow/result/ScoreCount.h"
#include "flow/tutorial/Captions.h"
#include "rules/Upgrades.h"
#include "shell/store/Cities.h"
#include "shell/store/Tasks.h"
#include "shop/PopDialog.h"
#include "support/Buttons.h"
#include "support/GameTest.h"
#include "support/Playing.h"
#include "ui/UpgradeArt.h"

namespace {

using namespace game;
using namespace support;
using testing::ElementsAre;

constexpr auto Star = "data_img_97_02.png";
constexpr auto Medal = "data_img_97_06.png";

TEST(ScoreCount, EndsOnTheScoreWithTheStarsThatAreStored) {
    struct Case {
        board::Score score;
        int star2, star3;
        int stars;
        double bar;
    };
    for (const Case& one : {Case{{100, 0, 100}, 1000, 1500, 1, 0.1}, Case{{400, 100, 500}, 1000, 1500, 2, 0.5},
                            Case{{600, 100, 500}, 1000, 1500, 2, 0.8}, Case{{900, 100, 500}, 1000, 1500, 3, 1},
                            Case{{9000, 100, 0}, 1000, 1500, 3, 1}, Case{{150, 0, 0}, 100, 600, 2, 0.25},
                            Case{{23, 5, 0}, 10, 10, 3, 1}, Case{{0, 0, 0}, 0, 0, 3, 0}}) {
        SCOPED_TRACE(one.score.total());
        ScoreCount count({.star2 = one.star2, .star3 = one.star3, .score = one.score});
        // The limit turns a count that does not finish into a failure instead of an endless loop.
        int ticks = 0;
        while (count.stepScore() != ScoreCount::Event::Finished) ASSERT_LT(++ticks, 50);
        EXPECT_THAT(count.shownScores(),
                    ElementsAre(one.score.removalPoints, one.score.houseBonus, one.score.movesBonus));
        EXPECT_EQ(count.stars(), one.stars);
        EXPECT_DOUBLE_EQ(count.barShare(), one.bar);
    }
}

class Result : public GameTest, public SuccessDialogDelegate {
protected:
    void runEnterLevel() override { told.emplace_back("next"); }
    void _backlevel() override { told.emplace_back("back"); }
    void updateTaskBack(int cityId) override { told.push_back("city " + std::to_string(cityId)); }

    Player& show(const Ref<SuccessDialog>& dialog) { return player.open(sceneOf<Backdrop>()).open(dialog); }
    // The parts of the score add up to 765, which lies between 590 and 870 and shows as two stars.
    Player& win(int level) { return show(SuccessDialog::ofLevel(*this, {level, 590, 870, {215, 150, 400}, true})); }
    // Two battles are needed, so 0 won before makes this win the first of them, with another to
    // follow, and 1 makes it the last.
    Player& winBattle(int battlesWon) {
        return show(SuccessDialog::ofCityPlay(*this, settleCityWin({StartMode::Battle, 10, 2, battlesWon, 2})));
    }

    // Hires guards 1 to size and sends them to the target. Each is read back after its strength is
    // set, so the team holds guards with a strength of 9.
    static void sendTeam(int targetId, int size) {
        std::vector<store::Guard> team;
        for (int id = 1; id <= size; ++id) {
            save::hireGuard(id, id + 1);
            store::setGuardStrength(id, 9);
            team.push_back(store::guard(id));
        }
        store::setTeam(targetId, team);
    }

    std::vector<std::string> told;
};

TEST_F(Result, TheButtonsWaitForTheScoreAndAnswerOnce) {
    veteran(12);
    // The first tap on Next falls into the counting and must be lost, not kept for later: the list
    // is still empty three seconds afterwards.
    win(12).wait(0.6s).shoot("result-counting").tap(art::Next, 0s).wait(3s).shoot("result-level");
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(picturesOf(Star).size(), 2);
    EXPECT_TRUE(seesPicture(Medal) && seesText("215") && seesText("150") && seesText("400"));

    // The place is noted once so that two taps can follow without a pause. The second must not
    // report again.
    const Point next = placeOf(art::Next.normal);
    player.tap(next, 0s).tap(next);
    EXPECT_THAT(told, ElementsAre("next"));

    // Level 160 is the last, so there is no next level to offer.
    win(160).wait(4s).tap(buttons::ClosePack).shoot("result-last-level");
    EXPECT_FALSE(seesPicture(art::Next.normal));
}

TEST_F(Result, UnlockedUpgradesAreAnnouncedBeforeTheOffer) {
    veteran(34);
    win(34).wait(5s).shoot("result-upgrades");
    EXPECT_TRUE(seesText("Barracks: grade 1") && seesText("Stone Walls: grade 6"));
    // The offer has to wait until the notice is confirmed, or the two dialogs would stand on top
    // of each other.
    EXPECT_FALSE(showing<PopDialog>());
    player.tap(art::Ok);
    EXPECT_TRUE(showing<PopDialog>());
    player.tap(buttons::ClosePack).tap(art::Back);
    EXPECT_THAT(told, ElementsAre("back"));
}

TEST_F(Result, EachAnnouncedUpgradeStandsBesideItsBuilding) {
    for (const int level : {15, 34}) {
        SCOPED_TRACE(level);
        veteran(level);
        win(level).wait(5s);
        ASSERT_TRUE(showing<UpdateWarning>());
        const auto grades = rules::newlyUnlockedGrades(level);
        ASSERT_FALSE(grades.empty());
        // These are plain pointers to the labels now shown, so they are used before the notice is
        // tapped away.
        const auto lines = findAll<Label>();
        for (const store::UnlockedGrade& unlocked : grades) {
            // The name of a building is the text whose key is 30 plus the value of its upgrade.
            const std::string name = message("key" + std::to_string(30 + static_cast<int>(unlocked.upgrade)));
            const auto buildings = picturesOf(illustrationOf(unlocked.upgrade));
            ASSERT_EQ(buildings.size(), 1u) << name;
            const Rect building = buildings.front()->worldBox();
            // The line is found by its first and last words, the name and the grade, which leaves
            // the wording between them free.
            const auto line = std::ranges::find_if(lines, [&](const Label* label) {
                return label->text().starts_with(name) && label->text().ends_with(std::to_string(unlocked.grade));
            });
            ASSERT_NE(line, lines.end()) << name;
            const Rect words = (*line)->worldBox();
            EXPECT_NEAR(words.centre().y, building.centre().y, 1) << name << " stands on its building's line";
            EXPECT_GT(words.x, building.right()) << name << " comes after its building";
        }
        player.tap(art::Ok);
    }
}

// A level passed by skipping earns one star, and the way on leads to level 13.
TEST_F(Result, ASkippedLevelLeadsOnToTheNextAndBackToTheMap) {
    veteran(12).open(SuccessLayer::scene(12)).wait(3s).shoot("result-skipped");
    EXPECT_EQ(picturesOf(Star).size(), 1);
    EXPECT_TRUE(seesPicture(art::Background));
    player.tap(art::Next).wait(1s);
    EXPECT_TRUE(showing<StartGame>() && seesText("13"));
    player.tap(buttons::LeaveStart);
    EXPECT_TRUE(showing<LevelLayer>());
}

TEST_F(Result, TheTutorialInsistsOnOneButton) {
    // `way` is the button that the spotlight leaves open, and `stepAfter` is the main step once it
    // has been tapped. On level 1 the step stays at 2.
    struct Case {
        int level, step, caption;
        std::string way;
        int stepAfter;
    };
    for (const Case& one :
         {Case{1, 2, 0, "next", 2}, Case{24, 9, caption::CityOfYourOwn, "back", 10},
          Case{31, 12, caption::GoExploring, "back", 15}, Case{35, 17, caption::NewGuardWaits, "back", 18}}) {
        SCOPED_TRACE(one.level);
        // The list outlives a turn of the loop, so the report of the case before would spoil the
        // comparison.
        told.clear();
        save::setSteps(one.step, 0, 0);
        // The steps are written to the save, and the restart makes the game begin from them.
        player.restart();
        win(one.level).wait(5s).shoot("caption-" + std::to_string(one.caption) + "-result");
        ASSERT_NE(litSpotlight(), nullptr);
        EXPECT_EQ(litSpotlight()->caption(), one.caption);
        // Taps the other button first. If it answered, its report would stand before the expected
        // one.
        player.tap(one.way == "next" ? art::Back : art::Next).tapSpotlight();
        EXPECT_THAT(told, ElementsAre(one.way));
        EXPECT_EQ(GlobalSchedule::getStep(Track::Main), one.stepAfter);
    }
}

TEST_F(Result, TheTutorialExplainsTheFirstUpgradeAndLeadsBack) {
    save::setSteps(5, 0, 1);
    player.restart();
    win(15).wait(5s).shoot("caption-51-notice").tapSpotlight();
    EXPECT_EQ(GlobalSchedule::getStep(Track::Main), 6);
    player.tap(art::Ok).shoot("caption-52-result").tap(art::Next).tapSpotlight();
    EXPECT_THAT(told, ElementsAre("back"));
}

// The result of the task is settled before its dialog opens. The first tap on Ok comes while the
// grades are still rising and must go unheard; the same tap three seconds later is reported.
TEST_F(Result, ATaskIsSettledOnceAndHoldsItsButtonWhileGradesRise) {
    sendTeam(1, 4);
    store::addTask(1, {.minxin = 3, .jingyan = 21, .jibie = 6, .recruits = 4});
    veteran(40);
    show(SuccessDialog::ofAutoTask(*this, settleTaskWin(1, 6, {}))).tap(art::Ok, 2s).shoot("result-grade-rise");
    EXPECT_TRUE(showing<GradeRiseShow>());
    EXPECT_TRUE(told.empty());

    player.wait(3s).shoot("result-task").tap(art::Ok);
    EXPECT_THAT(told, ElementsAre("city 1"));
    // Four guards were sent and the task brings four recruits.
    EXPECT_EQ(store::guardsByCost().size(), 8);
    EXPECT_EQ(store::guard(1).experience, 3900);
    EXPECT_FALSE(store::task(1));
}

TEST_F(Result, TheTutorialPresentsTheFirstRecruits) {
    store::addTask(1, {.minxin = 1, .jingyan = 2, .jibie = 1, .recruits = 1});
    save::setSteps(11, 2, 0);
    player.restart();
    show(SuccessDialog::ofCityPlay(*this, settleCityWin({StartMode::Task, 1, 1}))).wait(1s).shoot("caption-34-result");
    player.tapSpotlight().shoot("result-task-alone").tap(art::Ok);
    EXPECT_THAT(told, ElementsAre("back"));
    EXPECT_EQ(store::guardsByCost().size(), 3);
    EXPECT_EQ(GlobalSchedule::getStep(Track::Cities), 3);
    // The main track goes back from 11 to 9 here, while the cities' track moves on from 2 to 3.
    EXPECT_EQ(GlobalSchedule::getStep(Track::Main), 9);
}

TEST_F(Result, TheLastBattleOffersTheTakeOver) {
    sendTeam(10, 3);
    store::occupyPosition(1, 2, 5, 100, 2);
    veteran(40);
    winBattle(0).shoot("result-battle").tap(art::Next);
    EXPECT_THAT(told, ElementsAre("next"));

    winBattle(1).shoot("result-last-battle").tap(buttons::TakeOverAfterBattle, 0, 0.5s).shoot("result-taken-over");
    EXPECT_EQ(store::countOwnedCities(), 2);
    // Both wins of this test were settled, and each paid the guard 900: 1000 + 2 * 900 = 2800.
    EXPECT_EQ(store::guard(3).experience, 1000 + 2 * 900);
}

TEST_F(Result, ATakeOverRefusedInTheTutorialLeavesTheWayBack) {
    store::occupyPosition(1, 2, 5, 100, 2);
    sendTeam(10, 1);
    pupil(31, 15, 8, 0);
    winBattle(0).shoot("caption-67-result").tap(art::Back).tapSpotlight();
    // Back was tapped before the spotlight and left no trace.
    EXPECT_THAT(told, ElementsAre("next"));

    store::execute("update citys set Takeover = 2");
    winBattle(1).shoot("caption-69-result").tapSpotlight(0.5s);
    EXPECT_TRUE(seesText("seven cities"));
    EXPECT_EQ(GlobalSchedule::getStep(Track::Cities), 10);
    // Once the refusal has been shown and the step has moved on from 8 to 10, Back works again and
    // closes the dialog.
    player.tap(art::Back);
    EXPECT_FALSE(showing<SuccessDialog>());
}

/// The guard's card after a game: the experience earned, then his strength before the game and now.
std::vector<std::string> cardTexts() {
    std::vector<std::string> texts;
    // The card has children other than labels, which the cast skips. The order of the children
    // gives the order of the texts.
    for (const auto& child : find<GuardCards>()->children()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get())) texts.push_back(label->text());
    }
    return texts;
}

// Starting costs one point of strength, and the host may give one back during play. The card must
// therefore show the strength noted at the start. Reckoning it as the present strength plus one
// would give 11 in the first case, where the guard starts with 10, drops to 9 and is back at 10.
TEST_F(Result, ACardShowsTheStrengthBeforeTheStartThoughAPointCameBackDuringTheGame) {
    struct Case {
        int atStart;
        std::optional<int> cameBack;  ///< the strength that the host reports during the game
        const char* before;
        const char* now;
    };
    veteran(40);
    for (const auto& [atStart, cameBack, before, now] :
         {Case{10, 10, "10", "10"}, Case{9, 9, "9", "9"}, Case{9, std::nullopt, "9", "8"}}) {
        SCOPED_TRACE(atStart);
        save::hireGuard(1, 2);
        store::setGuardStrength(1, atStart);
        const PlayDescriptor battle{
            .startMode = StartMode::Battle, .targetId = 10, .difficulty = 2, .battlesWon = 0, .battlesNeeded = 3};
        player.open(RestartGame::scene(battle)).wait(1s).tap(buttons::Start);
        awaitTurn(player);
        // Reported after the start has been paid and before the win, which is the span that the
        // test is about.
        if (cameBack) player.host().reportStrength(1, *cameBack);
        winQuickly(player);
        EXPECT_THAT(cardTexts(), ElementsAre(testing::StartsWith("+"), before, now));
    }
}

}  // namespace
