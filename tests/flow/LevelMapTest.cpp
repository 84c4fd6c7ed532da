/*
 * Checks the level map: where it opens, which icons answer a tap, how it scrolls and how the
 * tutorial narrows it to one target. The tests set the player's progress first, with veteran or
 * pupil or by leaving the fresh state, and then open the map, which shows that progress. Icons are
 * looked up anew on the map now shown, so a level number is enough to aim a tap.
 */
#include "engine/Director.h"
#include "engine/Services.h"
#include "flow/LevelLayer.h"
#include "flow/StartGame.h"
#include "flow/SuccessLayer.h"
#include "flow/tutorial/Captions.h"
#include "shop/PopDialog.h"
#include "support/GameTest.h"

namespace {

using namespace game;
using namespace support;

class LevelMap : public GameTest {
protected:
    static const LevelIcon& icon(int level) { return find<LevelLayer>()->icon(level); }

    // An icon counts as in view when a list that holds it cuts off less than one unit of its
    // height. Width is not looked at.
    static bool inView(int level) {
        const Rect box = icon(level).worldBox();
        const auto lists = findAll<ScrollView>();
        return std::ranges::any_of(lists, [&](const ScrollView* list) {
            return icon(level).isWithin(*list) && list->worldBox().intersection(box).height > box.height - 1;
        });
    }
};

TEST_F(LevelMap, OpensAtTheCurrentLevelAndOffersItForAnyBeyond) {
    // 158 is the largest value that leaves two levels ahead: the tap goes to icon 160 while the
    // offer must name level 159.
    for (const int passed : {0, 12, 104, 158}) {
        veteran(passed).open(ScreenId::LevelMap).shoot("map-" + std::to_string(passed));
        EXPECT_TRUE(inView(passed + 1));
        player.tap(icon(passed + 2));
        EXPECT_TRUE(seesText("Play level " + std::to_string(passed + 1)));
    }
}

TEST_F(LevelMap, WithAllLevelsPassedAnyCanBePlayedAgain) {
    veteran(160).open(ScreenId::LevelMap).tap(icon(77));
    EXPECT_TRUE(showing<BaseDialog>());
    EXPECT_FALSE(showing<alertDialog>());
}

TEST_F(LevelMap, OnlyTheCurrentLevelCanBeSkippedAfterFourFailures) {
    veteran(11);
    // The failures are noted for level 12, the current one after 11 passed levels, so that level
    // 11 still opens the usual start dialog.
    for (int failures = 0; failures < 4; ++failures) GlobalSchedule::writeNotes(Note::LevelFailed, 12);
    player.open(ScreenId::LevelMap).tap(icon(11));
    EXPECT_TRUE(showing<StartGame>());
    player.open(ScreenId::LevelMap).tap(icon(12)).tap(art::PassLevel);
    EXPECT_TRUE(showing<SuccessLayer>());
}

TEST_F(LevelMap, ScrollsFromEndToEndAndDrawsOnlyWhatIsInView) {
    veteran(0).open(ScreenId::LevelMap).scrollTo(icon(160));
    std::vector<Quad> quads;
    director().render(quads);
    EXPECT_LT(quads.size(), 180);
}

TEST_F(LevelMap, ADragOrATouchUnderABarIsNoTap) {
    veteran(0).open(ScreenId::LevelMap);
    const Point start = icon(5).worldBox().centre();
    // Fifteen units along y make this a scroll. The last drag of this test moves 40 along x but 9
    // along y, and still counts as a tap.
    player.drag({start, start + Point(0, 15)}).wait(2s);
    EXPECT_FALSE(showing<BaseDialog>());

    player.press(start).moveTo(start + Point(0, 100)).wait(1s).release().tap(Point(360, 1200));
    // Proves that icon 2 does lie under the tapped point, so the missing dialog is due to the bar
    // and not to a tap on empty ground.
    ASSERT_TRUE(icon(2).worldBox().contains({360, 1200}));
    EXPECT_FALSE(showing<BaseDialog>());

    player.drag({start, start + Point(40, 9)}).wait(1s);
    EXPECT_TRUE(showing<BaseDialog>());
}

TEST_F(LevelMap, EachTutorialStepLetsOnlyItsTargetThrough) {
    const struct {
        int passed, main, cities, hammer, caption;
    } steps[] = {{0, 1, 1, 0, caption::TapLevelOne},      {13, 6, 1, 0, caption::GetThatUpgrade},
                 {15, 7, 1, 1, caption::TryTheNewHammer}, {24, 10, 1, 8, caption::VisitYourCity},
                 {25, 11, 4, 8, caption::TapGuards},      {31, 15, 9, 8, caption::GoExploring},
                 {40, 18, 11, 8, caption::NewGuardWaits}};
    for (const auto& [passed, main, cities, hammer, caption] : steps) {
        SCOPED_TRACE(caption);
        pupil(passed, main, cities, hammer)
            .open(ScreenId::LevelMap)
            .shoot("caption-" + std::to_string(caption) + "-map");
        // Tries an icon and a button that are not the target. Neither may open a dialog or leave
        // the map.
        player.tap(icon(passed + 2)).tap(ScreenId::Gifts).back();
        ASSERT_TRUE(showing<LevelLayer>() && !showing<BaseDialog>());
        EXPECT_EQ(litSpotlight()->caption(), caption);
        player.tapSpotlight();
        // Some targets open a dialog on the map and others lead to another screen, so either
        // outcome passes.
        EXPECT_TRUE(showing<BaseDialog>() || !showing<LevelLayer>());
    }
}

TEST_F(LevelMap, AfterTheFreeGiftOnlyTheFirstLevelAnswersThoughNothingPointsAtIt) {
    player.open(ScreenId::LevelMap).tap(art::Ok).tap(icon(2));
    EXPECT_FALSE(litSpotlight() || showing<BaseDialog>());
    player.tap(icon(1));
    EXPECT_TRUE(showing<StartGame>());
}

TEST_F(LevelMap, AStepWhoseTargetIsMissingLeavesTheMapFree) {
    for (const int step : {1, 15}) {
        // With five levels passed these steps find no target on the map. It must then behave as
        // without a tutorial, so level 9 gets the usual notice instead of silence.
        pupil(5, step, 1, 0).open(ScreenId::LevelMap);
        EXPECT_FALSE(litSpotlight());
        player.tap(icon(9));
        EXPECT_TRUE(showing<alertDialog>());
    }
}

}  // namespace
