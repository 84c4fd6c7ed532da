/*
 * Drives a board on the play screen for the tests and compares the sprites there with the level's
 * own state. begin has to run first: it waits for the first turn, then records how many children
 * of the screen aren't barrels and empties the list of sounds. expectAtRest later holds the screen
 * to that same number, so a sprite that an animation leaves behind fails the test, and matches
 * barrels, fire marks and counters with the level.
 */
#include "PlayTest.h"

#include "play/GameLogic.h"
#include "shell/store/Skills.h"
#include "support/Buttons.h"
#include "support/Guards.h"

namespace support {
namespace {

using namespace game;

/// The screen's children that aren't barrels.
std::size_t countFixtures() {
    return playScreen().children().size() - findAll<play::Barrel>().size();
}

// A failed ASSERT_TRUE leaves this function but not its caller, so an empty square is never asked
// for a picture while the other barrels are still checked.
void expectShowsItsCell(const play::Barrel& barrel) {
    SCOPED_TRACE(testing::PrintToString(barrel.cell()));
    const board::Square& square = playScreen().level().board.getSquare(barrel.cell());
    ASSERT_TRUE(square.hasBarrel());
    EXPECT_EQ(barrel.picture(), play::GameLogic::getDisplayBarrel(square));
    EXPECT_NEAR(barrel.box().centre().x, centreOf(barrel.cell()).x, 0.01);
    EXPECT_NEAR(barrel.box().centre().y, centreOf(barrel.cell()).y, 0.01);
    EXPECT_EQ(barrel.rotation(), 0);
    EXPECT_EQ(barrel.opacity(), Opaque);
}

void expectMarksShowFires(const board::LevelState& level) {
    std::array<int, board::Side> marks{};
    for (int fire = 1; fire <= board::MaxFire; ++fire) {
        // The number in the file name is added to the column under the mark's x. The mark's own y
        // is replaced by that of the first row, so the mark needn't lie inside the grid to find
        // its column. Columns without a mark stay 0 and must be 0 in the level too.
        for (const Sprite* mark : picturesOf("xiabiao" + std::to_string(fire) + ".png")) {
            marks.at(playScreen().geometry().cellAt({mark->x(), centreOf({}).y})->column) += fire;
        }
    }
    EXPECT_EQ(marks, level.fires);
}

}  // namespace

void PlayTest::begin(const board::LevelStrings& strings, const PlayDescriptor& descriptor) {
    openBoard(player, strings, descriptor);
    awaitTurn(player);
    player.wait(1s);
    fixtures_ = countFixtures();
    heard().clear();
}

void PlayTest::sendTeam(const std::vector<std::vector<int>>& team) {
    const std::array names{"Aldric", "Ben", "Kitbenrod", "Max", "Sam"};
    std::vector<store::Guard> guards;
    for (const auto& techniques : team) {
        const int id = static_cast<int>(guards.size()) + 1;
        // The first guard gets id 1 and type 2, the second id 2 and type 3. There are five names,
        // so a sixth guard would make names.at throw.
        hire({.id = id, .type = id + 1, .skills = techniques, .name = names.at(id - 1)});
        guards.push_back(store::guard(id));
    }
    store::setTeam(50, guards);
}

void PlayTest::skipToTurn(int turn) {
    const_cast<board::LevelState&>(level()).turns = turn - 1;
}

void PlayTest::tapProp(board::Prop prop, Seconds then) {
    player.tap(buttons::UseProp, prop == board::Prop::Hammer ? 0 : 1, then);
}

void PlayTest::expectAtRest() {
    player.waitUntil([this] { return player.engine().idleTime() > 1min; }, 60s);
    EXPECT_TRUE(playScreen().waitsForMove());
    EXPECT_EQ(countFixtures(), fixtures_);

    board::Grid<int> shown;
    for (const auto* barrel : findAll<play::Barrel>()) {
        expectShowsItsCell(*barrel);
        ++shown[barrel->cell()];
    }
    // Counting per cell finds two sprites stacked on one square, 2 against 1, which the check of
    // each barrel by itself would accept.
    for (const auto cell : board::AllCells) EXPECT_EQ(shown[cell], level().board.getSquare(cell).hasBarrel());
    expectMarksShowFires(level());
    for (const int count : {level().bouts, level().hammerCount, level().chColorCount}) {
        EXPECT_TRUE(count == 0 || std::ranges::count(shownTexts(), std::to_string(count)) > 0) << count;
    }
}

Sketch showpiece() {
    return {.rows = {". .  r  b  b  g  .  .",   //
                     ". g  r  r  b  g  n  .",   //
                     "n r  g  r~ b  b  n  p",   //
                     "b g  g  r* r  r~ n  p~",  //
                     "b g* .  n  g  r  b  b",   //
                     "r r  p  n~ g  r  b  k",   //
                     "g b  b  n  k  r  r* n",   //
                     "g n  b~ b  p  r  g  g"},
            .fires = "02001503",
            .moves = 18,
            .colours = 6,
            .weights = "322111",
            .perks = {.hammers = 2, .colourChanges = 1, .oilGauge = 2, .waterGauge = 7}};
}

}  // namespace support
