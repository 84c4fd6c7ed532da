#include "robustness/Monkey.h"

#include <gtest/gtest.h>

#include "engine/TouchDispatcher.h"
#include "shell/bridge/PayCodes.h"
#include "support/Playing.h"

namespace robustness {
namespace {

using namespace game;
using namespace support;

constexpr std::array<Seconds, 8> Pauses{0s, Player::Frame, 0.05s, 0.15s, 0.3s, 0.6s, 1s, 2s};
constexpr std::array<Seconds, 7> ClockJumps{1min, 4min, 1h, 25h, 24h * 40, -10min, -25h};

}  // namespace

Monkey::Monkey(Player& player, Dice& dice) : player_(player), dice_(dice) {
    newcomer_.blunders = [careless = dice_.oneIn(2)](const PlayDescriptor&) { return careless; };
}

void Monkey::romp(int moves) {
    struct Habit {
        void (Monkey::*move)();
        std::size_t weight;
    };
    static constexpr Habit Habits[]{
        {&Monkey::tapButton, 220},     {&Monkey::tapTwice, 40},        {&Monkey::tapTwoButtons, 30},
        {&Monkey::tapAnywhere, 30},    {&Monkey::tapSpotlight, 20},    {&Monkey::hold, 15},
        {&Monkey::drag, 30},           {&Monkey::scribbleOnBoard, 40}, {&Monkey::playSensibly, 15},
        {&Monkey::pressBack, 8},       {&Monkey::cancelTouch, 8},      {&Monkey::visitBackground, 6},
        {&Monkey::stall, 4},           {&Monkey::setClock, 5},         {&Monkey::changeBilling, 6},
        {&Monkey::answerPurchase, 12}, {&Monkey::restart, 1},
    };
    std::vector<void (Monkey::*)()> choices;
    for (const Habit& habit : Habits) choices.insert(choices.end(), habit.weight, habit.move);

    for (; moves > 0; --moves) {
        (this->*dice_.among(choices))();
        pause();
        if (player_.host().exitAsked()) restart();
    }
}

void Monkey::letGo() {
    player_.release().host().setBilling(JavaHost::Billing::Refuse);
    if (!player_.host().purchases().empty()) player_.host().refuse();
}

void Monkey::tapButton() {
    player_.press(someButton()).release();
}

void Monkey::tapTwice() {
    const Point place = someButton();
    player_.press(place).release().wait(Player::Frame * dice_.below(12)).press(place).release();
}

void Monkey::tapTwoButtons() {
    const Point first = someButton();
    const Point second = someButton();
    player_.press(first).release().wait(Player::Frame * dice_.below(12)).press(second).release();
}

void Monkey::tapAnywhere() {
    player_.press(somewhere()).release();
}

void Monkey::tapSpotlight() {
    const Spotlight* spotlight = litSpotlight();
    if (!spotlight || spotlight->holes().empty()) return tapButton();
    player_.tapSpotlight(0s);
}

/// The finger stays down through whatever comes next, or lifts after a while.
void Monkey::hold() {
    player_.press(someButton());
    pause();
    if (dice_.oneIn(3)) pressBack();
    if (!dice_.oneIn(3)) player_.release();
}

void Monkey::drag() {
    player_.drag({dice_.oneIn(2) ? someButton() : somewhere(), somewhere(), someButton()});
}

/// Mostly a chain of one colour, whether or not the board waits for one.
void Monkey::scribbleOnBoard() {
    if (!showing<OperateMainLayer>()) return tapButton();
    const board::Board& board = playScreen().level().board;
    board::Coord cell = dice_.among(board::AllCells);
    player_.press(centreOf(cell));
    for (std::size_t tries = dice_.below(20); tries > 0; --tries) {
        const board::Coord next = cell + dice_.among(board::Neighbours);
        const bool matches = board.isPresent(next) && board.getSquare(next).colour == board.getSquare(cell).colour;
        if (board::onBoard(next) && (matches || dice_.oneIn(20))) player_.moveTo(centreOf(cell = next));
    }
    if (!dice_.oneIn(8)) player_.release();
}

/// So that lessons get followed, and games won and lost.
void Monkey::playSensibly() {
    const bool inGame = showing<OperateMainLayer>();
    for (std::size_t acts = dice_.below(inGame ? 100 : 4); acts > 0; --acts) {
        if (inGame && showing<BaseDialog>()) return;
        newcomer_.act();
    }
}

void Monkey::pressBack() {
    player_.engine().keyPressed(dice_.oneIn(10) ? Key::Menu : Key::Back);
}

void Monkey::cancelTouch() {
    if (dice_.oneIn(2)) player_.press(someButton());
    player_.engine().touchCancelled();
}

void Monkey::visitBackground() {
    player_.engine().touchCancelled();
    player_.application().enterBackground();
    if (dice_.oneIn(3)) setClock();
    if (dice_.oneIn(3)) answerPurchase();
    pause();
    player_.application().enterForeground();
}

/// One very long frame.
void Monkey::stall() {
    const Seconds time = 1s * dice_.between(0.1, 10);
    player_.machine.clock.advance(time);
    player_.engine().update(time);
}

void Monkey::setClock() {
    player_.machine.clock.advance(dice_.among(ClockJumps));
}

void Monkey::changeBilling() {
    using enum JavaHost::Billing;
    player_.host().setBilling(dice_.among(std::array{Hold, Refuse, pays_ ? Approve : Refuse}));
}

/// Late, twice over, or for a purchase that this run never asked for.
void Monkey::answerPurchase() {
    const std::vector<std::string> asked = player_.host().purchases();
    const int anyPack = 1 + static_cast<int>(dice_.below(PurchaseCount));
    player_.host().answer(asked.empty() ? productCode(anyPack) : asked.back(), pays_ && dice_.oneIn(2));
}

void Monkey::restart() {
    std::vector<std::weak_ptr<Node>> nodes;
    for (Node* node : shownNodes()) nodes.push_back(node->weak_from_this());
    player_.quit();
    EXPECT_TRUE(std::ranges::all_of(nodes, &std::weak_ptr<Node>::expired)) << "A node outlives the game";
    if (dice_.oneIn(2)) setClock();
    player_.start();
    changeBilling();
}

Point Monkey::somewhere() {
    return {dice_.between(screen.left, screen.right), dice_.between(screen.bottom, screen.top)};
}

/// Now and then one that is switched off or covered. The bottom bar is chosen less often, so that a visit lasts.
Point Monkey::someButton() {
    const bool any = dice_.oneIn(10);
    BaseLayer* const layer = BaseLayer::current();
    const Node* spared = layer && layer->hasBars() && !dice_.oneIn(3)  //
                             ? layer->bottomBar().item(ScreenId::LevelMap).parent()
                             : nullptr;
    std::vector<Point> places;
    for (const MenuItem* button : findAll<MenuItem>()) {
        const Point place = button->worldBox().centre();
        if (!Rect({}, screen.size).contains(place) || button->parent() == spared) continue;
        if (any || (button->isEnabled() && TouchDispatcher::canReach(*button))) places.push_back(place);
    }
    return places.empty() ? somewhere() : dice_.among(places);
}

void Monkey::pause() {
    player_.wait(dice_.among(Pauses));
}

}  // namespace robustness
