/*
 * Plays the first three levels from the title screen on, and checks that their scores and stars
 * survive a lost game, a level left halfway and a restart. `start` waits for the level-start
 * dialog but doesn't open it, so a tap on the map's icon, Retry or Next must come before it.
 */
#include "flow/LevelLayer.h"
#include "flow/StartGame.h"
#include "flow/SuccessDialog.h"
#include "shell/store/Levels.h"
#include "support/Buttons.h"
#include "support/GameTest.h"
#include "support/Newcomer.h"
#include "support/Playing.h"

namespace {

using namespace game;
using namespace support;

constexpr auto Star = "data_img_97_02.png";

class FirstLevels : public GameTest {
protected:
    void enterMap() {
        player.tap(buttons::Title).waitFor<LevelLayer>().wait(3s);
        if (seesPicture(art::Ok.normal)) player.tap(art::Ok);  // the free gift
    }

    void start(int level) {
        player.waitFor<StartGame>().wait(2s).tap(buttons::Start);
        awaitTurn(player);
        ASSERT_EQ(playScreen().descriptor().targetId, level);
    }

    /// Answers how many stars the result shows.
    int winAndGoOn() {
        Newcomer(player).playUntil(showing<SuccessDialog>);
        // The result gets five seconds to show its stars, which must be counted before Next closes
        // it.
        player.wait(5s);
        const auto stars = picturesOf(Star).size();
        player.tap(art::Next);
        return static_cast<int>(stars);
    }
};

TEST_F(FirstLevels, WinsSurviveALossALeavingAndARestart) {
    std::vector<int> stars;
    enterMap();
    player.tap(find<LevelLayer>()->icon(1));
    start(1);
    stars.push_back(winAndGoOn());

    start(2);
    loseQuickly(player);
    EXPECT_EQ(store::highestLevelPassed(), 1);
    player.tap(buttons::Retry);
    for (const int level : {2, 3}) {
        start(level);
        stars.push_back(winAndGoOn());
    }

    start(4);
    player.tap(buttons::Pause).shoot("pause-over-level").tap(buttons::Leave).tap(art::Ok);
    EXPECT_TRUE(showing<LevelLayer>());

    // The save before the restart gives the scores to compare; the stars are compared with what
    // the result dialogs showed.
    const std::vector<store::Level> before = store::levels();
    player.restart();
    enterMap();
    const std::vector<store::Level> after = store::levels();
    EXPECT_EQ(GlobalSchedule::highestLevelPassed(), 3);
    // Index 0 is level 1, so the three wins check entries 0 to 2, and not level 4, which was left.
    for (std::size_t level = 0; level < stars.size(); ++level) {
        EXPECT_GT(after[level].score, 0);
        EXPECT_EQ(after[level].score, before[level].score);
        EXPECT_EQ(after[level].stars, stars[level]);
    }
}

}  // namespace
