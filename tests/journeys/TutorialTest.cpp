#include <fmt/format.h>

#include <random>
#include <set>

#include "engine/Dictionary.h"
#include "support/GameTest.h"
#include "support/Newcomer.h"
#include "support/Playing.h"

namespace {

using namespace game;
using namespace support;

constexpr auto TapHint = "img_data_2009_14.png";
constexpr int LastGuidedLevel = 35;
/// The boards of cities are drawn by chance, and the bot, which uses no props, may need dozens of tries for one.
constexpr int ActsForTheTutorial = 20000;

using Steps = std::array<int, 3>;

Steps storedSteps() {
    return {store::number("select stepHome2 from rawRecruit"), store::number("select stepHome3 from rawRecruit"),
            store::number("select stepHome4 from rawRecruit")};
}

bool tutorialIsOver() {
    return !GlobalSchedule::isRawRecruit;
}

bool isOnScreen(const Rect& box) {
    const Rect whole = Rect({screen.left, screen.bottom}, screen.size).grown(1);
    return whole.contains(box.origin()) && whole.contains(box.point(1, 1));
}

void expectNothingHidden(const Spotlight& spotlight) {
    std::vector<Rect> covers;
    if (spotlight.bubble()) covers.push_back(spotlight.bubble()->box());
    for (const auto* hint : picturesOf(TapHint)) covers.push_back(hint->worldBox());
    EXPECT_TRUE(std::ranges::all_of(covers, isOnScreen));
    EXPECT_FALSE(covers.size() == 2 && covers[0].overlaps(covers[1])) << "the hint lies on the bubble";
    for (const Rect& hole : spotlight.holes()) {
        EXPECT_TRUE(isOnScreen({hole.centre(), {}}));
        for (const Rect& cover : covers) EXPECT_FALSE(cover.overlaps(hole));
    }
}

class Tutorial : public GameTest {
protected:
    /// Puts a step that is new into the gallery, and checks how it lies.
    void inspect(const Spotlight& spotlight) {
        const Point hole = spotlight.holes().front().origin();
        const bool onBoard = showing<OperateMainLayer>() && &spotlight == &playScreen().spotlight();
        const int level = onBoard ? playScreen().descriptor().targetId : 0;
        if (!seen_.emplace(spotlight.caption(), level, hole.x, hole.y).second) return;

        const std::string name = fmt::format("tutorial-{:03}-caption-{}", seen_.size(), spotlight.caption());
        SCOPED_TRACE(name);
        player.shoot(name);
        expectNothingHidden(spotlight);
        captionsSeen.insert(fmt::format("key{}", spotlight.caption()));
    }

    Newcomer newcomer{player};
    std::set<std::string> captionsSeen;

private:
    std::set<std::tuple<int, int, int, int>> seen_;
};

TEST_F(Tutorial, LeadsFromTheFirstStartToItsEndThroughEveryCaption) {
    newcomer.onSpotlight = [this](const Spotlight& spotlight) { inspect(spotlight); };
    // A lost puzzle shows its solution.
    newcomer.blunders = [](const PlayDescriptor& game) {
        return game.startMode == StartMode::Level && game.targetId < 15;
    };
    // On the very first visit, the free gift takes the place of the map's first caption.
    newcomer.playUntil([] { return GlobalSchedule::isSuccessGits; });
    player.restart();
    newcomer.playUntil(tutorialIsOver, ActsForTheTutorial);

    EXPECT_EQ(GlobalSchedule::highestLevelPassed(), LastGuidedLevel);
    EXPECT_EQ(storedSteps(), (Steps{18, 13, 2}));
    expectMoneyAgrees();
    const auto captions = Dictionary::load(player.machine.assetFolder / texts::Captions);
    for (const auto& [key, wording] : captions.entries()) EXPECT_TRUE(captionsSeen.contains(key)) << wording;
}

TEST_F(Tutorial, ReachesItsEndThoughTheGameIsQuitAtEveryStoredStep) {
    const auto progress = [] { return std::pair(storedSteps(), GlobalSchedule::highestLevelPassed()); };
    while (!tutorialIsOver()) {
        const auto before = progress();
        SCOPED_TRACE(testing::PrintToString(before));
        ASSERT_LE(before.second, LastGuidedLevel);
        newcomer.playUntil([&] { return tutorialIsOver() || progress() != before; });
        player.restart();
    }
}

/// Some steps give or take something and store nothing.
TEST_F(Tutorial, ReachesItsEndThoughTheGameIsQuitOnceAtEveryCaption) {
    std::set<std::tuple<Steps, int, int, int>> quitAt;
    const auto showsSomethingNew = [&] {
        const Spotlight* spotlight = litSpotlight();
        if (!spotlight || spotlight->holes().empty()) return false;
        const Point hole = spotlight->holes().front().origin();
        return quitAt.emplace(storedSteps(), spotlight->caption(), hole.x, hole.y).second;
    };
    while (!tutorialIsOver()) {
        SCOPED_TRACE(testing::PrintToString(storedSteps()));
        ASSERT_LE(GlobalSchedule::highestLevelPassed(), LastGuidedLevel);
        newcomer.playUntil([&] { return tutorialIsOver() || showsSomethingNew(); });
        player.restart();
    }
    expectMoneyAgrees();
}

TEST_F(Tutorial, StrayTouchesAndTheBackKeyNeverDerailIt) {
    std::mt19937 chance;
    const auto upTo = [&](double most) { return std::uniform_real_distribution(0.0, most)(chance); };
    const auto anywhere = [&] { return Point(upTo(screen.right), upTo(screen.top)); };
    const auto isGuided = [] { return litSpotlight() != nullptr; };
    for (int rounds = 0; !tutorialIsOver(); ++rounds) {
        ASSERT_LT(rounds, 1000) << "going round in circles";
        SCOPED_TRACE(testing::PrintToString(storedSteps()));
        ASSERT_LE(GlobalSchedule::highestLevelPassed(), LastGuidedLevel);
        newcomer.playUntil([&] { return tutorialIsOver() || isGuided(); });
        for (int touches = 0; touches < 20 && isGuided(); ++touches) {
            if (upTo(50) < 1) player.engine().keyPressed(Key::Back);
            touches % 2 ? player.tap(anywhere(), Seconds(upTo(0.2))) : player.drag({anywhere(), anywhere()});
        }
        newcomer.act();
    }
    expectMoneyAgrees();
}

}  // namespace
