#include <fmt/format.h>

#include <set>

#include "engine/Dictionary.h"
#include "flow/tutorial/Script.h"
#include "support/GameTest.h"
#include "support/Newcomer.h"
#include "support/Playing.h"

namespace {

using namespace game;
using namespace support;

using Steps = std::array<int, 3>;

Steps storedSteps() {
    return {store::number("select stepHome2 from rawRecruit"), store::number("select stepHome3 from rawRecruit"),
            store::number("select stepHome4 from rawRecruit")};
}

bool tutorialIsOver() {
    return !GlobalSchedule::isRawRecruit;
}

class Tutorial : public GameTest {
protected:
    /// Puts a new caption into the gallery, and checks how it lies.
    void inspect(const Spotlight& spotlight) {
        const Rect hole = spotlight.holes().front();
        const int level = showing<OperateMainLayer>() ? playScreen().descriptor().targetId : 0;
        const bool isAboutTheDialog = &spotlight != &BaseLayer::current()->spotlight();
        if (!seen_.emplace(spotlight.caption(), isAboutTheDialog ? 0 : level, hole.x, hole.y, shownTexts().size())
                 .second)
            return;
        captions.insert(spotlight.caption());
        const std::string name = fmt::format("tutorial-{:03}-caption-{}", seen_.size(), spotlight.caption());
        player.shoot(name);
        if (!spotlight.bubble()) return;

        SCOPED_TRACE(name);
        const Rect bubble = spotlight.bubble()->box();
        const Rect whole = Rect({screen.left, screen.bottom}, screen.size).grown(1);
        EXPECT_TRUE(whole.contains(bubble.origin()) && whole.contains(bubble.point(1, 1)));
        for (const Rect& each : spotlight.holes()) {
            EXPECT_TRUE(whole.contains(each.centre()));
            EXPECT_FALSE(bubble.overlaps(each));
        }
    }

    Newcomer newcomer{player};
    std::set<int> captions;

private:
    std::set<std::tuple<int, int, int, int, std::size_t>> seen_;
};

TEST_F(Tutorial, LeadsFromTheFirstStartToItsEndThroughEveryCaption) {
    newcomer.onSpotlight = [this](const Spotlight& spotlight) { inspect(spotlight); };
    newcomer.blunders = [](const PlayDescriptor& game) {
        return game.startMode == StartMode::Level && game.targetId < 15;
    };
    newcomer.playUntil(tutorialIsOver);

    EXPECT_EQ(GlobalSchedule::highestLevelPassed(), 35);
    EXPECT_EQ(storedSteps(), (Steps{18, 13, 2}));
    expectMoneyAgrees();
}

TEST_F(Tutorial, ReachesItsEndThoughTheGameIsQuitAtEveryStoredStep) {
    const auto progress = [] { return std::pair(storedSteps(), GlobalSchedule::highestLevelPassed()); };
    while (!tutorialIsOver()) {
        const auto before = progress();
        SCOPED_TRACE(testing::PrintToString(before));
        ASSERT_LE(before.second, 36);
        newcomer.playUntil([&] { return tutorialIsOver() || progress() != before; });
        player.restart();
    }
}

}  // namespace
