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

constexpr int Rounds = 50;
constexpr int MovesInARound = 20;

bool givesWay(Player& player, const MenuItem& button) {
    const std::string_view atRest = button.picture();
    player.press(button.worldBox().centre());
    const bool pressed = button.picture() != atRest;
    player.engine().touchCancelled();
    return pressed;
}

/// Whether the board or the bottom bar takes a finger, unless a dialog or a lesson is rightly in the way.
bool takesInput(Player& player) {
    BaseLayer* const layer = BaseLayer::current();
    if (showing<BaseDialog>() || litSpotlight()) return true;
    if (showing<OperateMainLayer>()) return playScreen().waitsForMove();
    if (!layer || !layer->hasBars()) return director().takesInput();
    return givesWay(player, layer->bottomBar().item(ScreenId::Cities)) ||
           givesWay(player, layer->bottomBar().item(ScreenId::Guards));
}

void expectOrderAtRest(Player& player) {
    const auto isInOrder = [&] { return takesInput(player) && contradictions().empty(); };
    for (int second = 0; second < 60; ++second) {
        player.wait(1s);
        if (isInOrder()) return;
    }
    ADD_FAILURE() << (takesInput(player) ? testing::PrintToString(contradictions()) : "The screen takes no input");
}

/// Watches for nodes that keep themselves alive. The address sanitizer finds those by itself, and a weak share would
/// hide a use after free from it.
class LeakWatch {
public:
    void noteShownNodes() {
#ifndef __SANITIZE_ADDRESS__
        for (Node* node : shownNodes()) nodes_.push_back(node->weak_from_this());
#endif
    }
    bool allAreGone() const {
        return std::ranges::all_of(nodes_, &std::weak_ptr<Node>::expired);
    }

private:
    std::vector<std::weak_ptr<Node>> nodes_;
};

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
    LeakWatch leaks;
    for (int round = 0; round < Rounds; ++round) {
        monkey.romp(MovesInARound);
        leaks.noteShownNodes();
        monkey.letGo();
        expectOrderAtRest(player);
        if (dice.oneIn(30)) expectAWayOn(player, monkey, dice);
        if (testing::Test::HasFailure()) return;
    }
    player.engine().draw();
    player.restart();
    EXPECT_TRUE(leaks.allAreGone());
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
    constexpr int SpotlightsInAll = 115;
    tryMonkeys(2, [](Player& player, Dice& dice) {
        int toFollow = dice.oneIn(10) ? 0 : static_cast<int>(dice.below(SpotlightsInAll));
        Newcomer newcomer(player);
        newcomer.onSpotlight = [&](const Spotlight&) { --toFollow; };
        newcomer.playUntil([&] { return toFollow == 0 || !GlobalSchedule::isRawRecruit; }, 20000);
    });
}

TEST(Monkeys, BreakNothingInMidCareer) {
    tryMonkeys(2, [](Player& player, Dice& dice) { startAsVeteran(player, 36 + dice.below(70), dice); });
}

TEST(Monkeys, BreakNothingAtTheLastLevels) {
    tryMonkeys(2, [](Player& player, Dice& dice) { startAsVeteran(player, 157 + dice.below(4), dice); });
}

}  // namespace
}  // namespace robustness
