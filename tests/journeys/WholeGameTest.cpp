#include "flow/LevelLayer.h"
#include "support/GameTest.h"
#include "support/Newcomer.h"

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

}  // namespace
