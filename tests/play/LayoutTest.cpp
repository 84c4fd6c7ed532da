// Where the board and its street stand, beside the gauges or, before they open, in the middle.
#include <fmt/format.h>

#include "flow/tutorial/Captions.h"
#include "play/Barrel.h"
#include "support/GameTest.h"
#include "support/Newcomer.h"
#include "support/Playing.h"
#include "support/Shapes.h"
#include "tuner/Bot.h"

namespace {

using namespace game;
using namespace support;

constexpr auto WaterGaugeFrame = "blood2.png";
/// Half a point either way is rounding.
constexpr double Rounding = 0.5;

/// The left and right ends of what is drawn of the board and the houses: tiles, frame, plates and houses.
std::pair<double, double> boardAndStreetSpan() {
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    for (const Sprite* sprite : findAll<Sprite>()) {
        if (!sprite->picture().starts_with("framex") && !sprite->picture().starts_with("Home")) continue;
        left = std::min(left, sprite->worldBox().x);
        right = std::max(right, sprite->worldBox().right());
    }
    return {left, right};
}

/// With as much room on its left as on its right.
void expectInTheMiddle() {
    const auto [left, right] = boardAndStreetSpan();
    EXPECT_GT(left, screen.left);
    EXPECT_NEAR(left - screen.left, screen.right - right, Rounding);
}

const play::Barrel& barrelAt(board::Coord cell) {
    for (const play::Barrel* barrel : findAll<play::Barrel>()) {
        if (barrel->cell() == cell) return *barrel;
    }
    throw std::runtime_error("no barrel is drawn in that cell");
}

class Layout : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    Layout() : GameTest(GetParam().width, GetParam().height) {}

    void open(int number) {
        openBoard(player, board::LevelStrings::ofLevel(number), {.targetId = number});
        awaitTurn(player);
        player.wait(1s);
    }

    /// Draws a chain by where its barrels are drawn, not by where the board says they are.
    void playByWhatIsDrawn() {
        const auto chain = tuner::chooseChain(playScreen().level());
        ASSERT_TRUE(chain);
        const int points = playScreen().level().removalPoints;
        player.press(barrelAt(chain->front()).worldBox().centre());
        for (const board::Coord cell : *chain) player.moveTo(barrelAt(cell).worldBox().centre());
        player.release();
        awaitTurn(player);
        EXPECT_GT(playScreen().level().removalPoints, points) << "the touches missed the drawn barrels";
    }
};

TEST_P(Layout, BeforeTheGaugesOpenTheBoardStandsInTheMiddleAndTouchesFollowIt) {
    struct Case {
        int highestPassed;
        int level;
        bool gauges;
    };
    for (const Case& game : {Case{3, 4, false}, Case{11, 12, false}, Case{40, 12, true}}) {
        SCOPED_TRACE(fmt::format("level {} after level {}", game.level, game.highestPassed));
        veteran(game.highestPassed);
        open(game.level);
        const auto gauges = picturesOf(WaterGaugeFrame);
        ASSERT_EQ(gauges.size(), game.gauges ? 1u : 0u);
        if (game.gauges) {
            EXPECT_LT(gauges.front()->worldBox().right(), boardAndStreetSpan().first + Rounding)
                << "the gauge stands left of the board";
        } else {
            expectInTheMiddle();
        }
        player.shoot(fmt::format("play-layout-{}-level-{}-after-{}", GetParam().name, game.level, game.highestPassed));
        playByWhatIsDrawn();
    }
}

TEST_P(Layout, TheTutorialPointsAtTheBarrelsWhereTheyAreDrawn) {
    pupil(0, 1, 1, 2);
    open(1);
    expectInTheMiddle();  // what it shows: five columns of eight
    Newcomer newcomer(player);
    newcomer.playUntil([] { return litSpotlight() && litSpotlight()->caption() == caption::ThisIsWater; });
    const Point water = barrelAt({3, 5}).worldBox().centre();
    const auto& holes = litSpotlight()->holes();
    ASSERT_FALSE(holes.empty());
    EXPECT_TRUE(holes.front().contains(water)) << "the hole of \"" << 99 << "\" misses the water barrel";
}

INSTANTIATE_TEST_SUITE_P(, Layout, everyShape(), nameOf);

}  // namespace
