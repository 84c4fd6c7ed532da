#include "engine/Node.h"
#include "flow/LevelLayer.h"
#include "flow/RestartGame.h"
#include "support/Buttons.h"
#include "support/GameTest.h"
#include "support/Newcomer.h"
#include "support/Playing.h"

namespace {

using namespace game;
using namespace support;

using WholeGame = GameTest;

TEST_F(WholeGame, ANewcomerWinsAllLevelsWithoutBuyingAPack) {
    Newcomer(player).playThrough(store::LevelCount);
    EXPECT_THAT(player.host().purchases(), testing::IsEmpty());
    expectMoneyAgrees();

    player.restart().open(ScreenId::LevelMap);
    EXPECT_FALSE(GlobalSchedule::isRawRecruit);
    EXPECT_EQ(store::number("select count(*) from levelInfo where isPast = 1 and star > 0"), store::LevelCount);
}

// What a screen or a game leaves behind when it goes adds up over a career, as the benchmarks weigh it. Showing each
// once loads what it needs; a second round must end where the first did.
TEST_F(WholeGame, ScreensAndGamesLeaveNoNodeOrTextureBehind) {
    veteran(store::LevelCount);
    const auto round = [&] {
        for (const ScreenId id : {ScreenId::LevelMap, ScreenId::Upgrades, ScreenId::Cities, ScreenId::Guards,
                                  ScreenId::Exploration, ScreenId::Gifts}) {
            player.open(id).wait(2s);
        }
        player.open(RestartGame::scene({.targetId = store::LevelCount})).tap(buttons::Start);
        winQuickly(player);
        player.open(ScreenId::Settings).wait(2s);
        return std::pair(engine::Node::alive(), engine::Texture::alive());
    };
    const auto first = round();
    EXPECT_EQ(round(), first);
}

}  // namespace
