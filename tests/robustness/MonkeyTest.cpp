#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/TouchDispatcher.h"
#include "robustness/Audit.h"
#include "robustness/Careers.h"
#include "robustness/Monkey.h"
#include "support/Playing.h"

namespace robustness {
namespace {

using namespace game;
using namespace support;

constexpr int Rounds = 10;
constexpr int MovesInARound = 100;

/// Whether the bottom bar gives way under a finger, unless a dialog or a lesson is rightly in the way.
bool barAnswers(Player& player) {
    BaseLayer* const layer = BaseLayer::current();
    if (!layer || !layer->hasBars() || showing<BaseDialog>() || litSpotlight()) return true;
    return std::ranges::any_of(std::array{ScreenId::Cities, ScreenId::Guards}, [&](ScreenId id) {
        const MenuItem& button = layer->bottomBar().item(id);
        const std::string atRest = button.picture();
        player.press(button.worldBox().centre());
        const bool pressed = button.picture() != atRest;
        player.engine().touchCancelled();
        return pressed;
    });
}

void expectOrderAtRest(Player& player) {
    player.wait(3s);
    for (int second = 0; second < 15 && !(contradictions().empty() && barAnswers(player)); ++second) player.wait(1s);
    EXPECT_THAT(contradictions(), testing::IsEmpty());
    EXPECT_TRUE(barAnswers(player));
}

/// Nobody is stuck who can, without quitting, finish whatever is on the screen and make a move in a new game.
void expectAWayOn(Player& player, Monkey& monkey, Dice& dice) {
    const std::weak_ptr<Scene> start = director().runningScene();
    const auto hasMovedInNewGame = [&] {
        return start.expired() && showing<OperateMainLayer>() && playScreen().level().removalPoints > 0;
    };
    Newcomer newcomer(player);
    for (int acts = 0; acts < 3000 && !hasMovedInNewGame(); ++acts) {
        // A newcomer doesn't know the way out of every dialog, nor that a tap beside the colour picker closes it.
        if (dice.oneIn(10)) showing<BaseDialog>() ? monkey.tapButton() : void(player.tap(Point(1, 1), 0s));
        newcomer.act();
    }
    EXPECT_TRUE(hasMovedInNewGame()) << "Stuck at " << testing::PrintToString(shownTexts());
}

void letLoose(Player& player, Dice& dice) {
    Monkey monkey(player, dice);
    for (int round = 0; round < Rounds && !testing::Test::HasFailure(); ++round) {
        monkey.romp(MovesInARound);
        monkey.letGo();
        expectOrderAtRest(player);
        if (!testing::Test::HasFailure() && dice.oneIn(3)) expectAWayOn(player, monkey, dice);
    }
    player.engine().draw();
}

/// `prepare` takes a first start to where the monkey begins. A failure leaves its last picture in the gallery.
void tryMonkeys(int count, const std::function<void(Player&, Dice&)>& prepare) {
    for (const int seed : seeds(count)) {
        fmt::print(stderr, "seed {}\n", seed);
        Dice dice(seed);
        Player player;
        EXPECT_NO_THROW({
            prepare(player.start(), dice);
            letLoose(player, dice);
        });
        if (testing::Test::HasFailure()) return void(player.shoot(fmt::format("failed-monkey-{}", seed)));
    }
}

TEST(Monkeys, BreakNothingInTheTutorial) {
    constexpr std::array LevelsBeforeLessons{0, 0, 3, 8, 12, 14, 15, 19, 23, 24, 24, 25, 30, 31, 31, 33, 35};
    tryMonkeys(2, [&](Player& player, Dice& dice) { Newcomer(player).playThrough(dice.among(LevelsBeforeLessons)); });
}

TEST(Monkeys, BreakNothingInMidCareer) {
    tryMonkeys(2, [](Player& player, Dice& dice) { startAsVeteran(player, 36 + dice.below(70), dice); });
}

TEST(Monkeys, BreakNothingAtTheLastLevels) {
    tryMonkeys(2, [](Player& player, Dice& dice) { startAsVeteran(player, 157 + dice.below(4), dice); });
}

}  // namespace
}  // namespace robustness
