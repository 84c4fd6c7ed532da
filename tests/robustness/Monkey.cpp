/*
 * Plays at random by drawing every choice from one Dice, so that a seed can repeat a run; an added
 * or reordered draw changes what all seeds do. romp picks weighted moves, and those that don't fit
 * the screen mostly fall back on tapButton. Some moves leave the finger down or a purchase waiting
 * for later moves to run into, until letGo clears both up.
 */
#include "robustness/Monkey.h"

#include "engine/TouchDispatcher.h"
#include "shell/bridge/PayCodes.h"
#include "shop/PurchaseFlow.h"
#include "support/Playing.h"

namespace robustness {
namespace {

using namespace game;
using namespace support;

constexpr std::array<Seconds, 8> Pauses{0s, Player::Frame, 0.05s, 0.15s, 0.3s, 0.6s, 1s, 2s};
// Jumps go both ways, as a player may set the clock back. 25 hours are enough to land on another
// date at any time of day.
constexpr std::array<Seconds, 7> ClockJumps{1min, 4min, 1h, 25h, 24h * 40, -10min, -25h};

// A top bar's button is known by its place and its depth below the layer, a bottom bar's by
// sharing a parent with the LevelMap item.
bool isOnABar(const MenuItem& button) {
    BaseLayer* const layer = BaseLayer::current();
    if (!layer || !layer->hasBars()) return false;
    const bool onTop = button.parent()->parent() == layer && button.y() > screen.top - layer->headBar().height();
    return onTop || button.parent() == layer->bottomBar().item(ScreenId::LevelMap).parent();
}

bool isInMidGame() {
    return showing<OperateMainLayer>() && !showing<BaseDialog>();
}

}  // namespace

// The coin is tossed once, when the lambda is made, so a monkey's newcomer is careless for life or
// never.
Monkey::Monkey(Player& player, Dice& dice) : player_(player), dice_(dice) {
    newcomer_.blunders = [careless = dice_.oneIn(2)](const PlayDescriptor&) { return careless; };
}

void Monkey::romp(int moves) {
    struct Habit {
        void (Monkey::*move)();
        std::size_t weight;
    };
    // The weights add up to 488, so tapButton comes up in 200 of 488 draws and restart in one.
    static constexpr Habit Habits[]{
        {&Monkey::tapButton, 200},     {&Monkey::tapTwice, 40},      {&Monkey::tapTwoButtons, 30},
        {&Monkey::tapAnywhere, 20},    {&Monkey::tapSpotlight, 20},  {&Monkey::changeScreen, 20},
        {&Monkey::hold, 15},           {&Monkey::drag, 30},          {&Monkey::scribbleOnBoard, 40},
        {&Monkey::playSensibly, 30},   {&Monkey::pressBack, 5},      {&Monkey::cancelTouch, 8},
        {&Monkey::visitBackground, 6}, {&Monkey::stall, 4},          {&Monkey::setClock, 5},
        {&Monkey::changeBilling, 6},   {&Monkey::answerPurchase, 8}, {&Monkey::restart, 1},
    };
    // Each move is listed as often as its weight says, which lets an even draw from the list give
    // weighted chances.
    std::vector<void (Monkey::*)()> choices;
    for (const Habit& habit : Habits) choices.insert(choices.end(), habit.weight, habit.move);

    // The extra moves below neither count towards `moves` nor get a pause of their own. In
    // mid-game, 1 in 8 rounds adds sensible play and 3 in 8 a scribble.
    for (; moves > 0; --moves) {
        // Left to chance alone, it would spend its life in the pause dialog or waiting for the billing service.
        if (isInMidGame() && dice_.oneIn(2)) dice_.oneIn(4) ? playSensibly() : scribbleOnBoard();
        if (showing<PurchaseFlow>() && dice_.oneIn(2)) answerPurchase();
        (this->*dice_.among(choices))();
        pause();
        if (player_.host().exitAsked()) restart();
    }
}

// The finger lifts first, since that may itself ask for a purchase, which the last line then
// refuses. Billing stays on Refuse until changeBilling draws again.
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

// Both places are chosen before the first tap, so the second may land where a button has just
// gone.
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

void Monkey::changeScreen() {
    // Cities and Guards stand here twice, which gives each 2 chances in 8 instead of 1.
    constexpr std::array Screens{ScreenId::LevelMap, ScreenId::Upgrades, ScreenId::Cities,      ScreenId::Cities,
                                 ScreenId::Guards,   ScreenId::Guards,   ScreenId::Exploration, ScreenId::Gifts};
    BaseLayer* const layer = BaseLayer::current();
    if (!layer || !layer->hasBars()) return tapButton();
    player_.tap(layer->bottomBar().item(dice_.among(Screens)).worldBox().centre(), 0s);
}

/// The finger stays down through whatever comes next, or lifts after a while.
void Monkey::hold() {
    player_.press(someButton());
    pause();
    if (dice_.oneIn(3)) pressBack();
    if (!dice_.oneIn(3)) player_.release();
}

// Braces fix the order of the draws from left to right; without them a seed could differ between
// compilers.
void Monkey::drag() {
    player_.drag({dice_.oneIn(2) ? someButton() : somewhere(), somewhere(), someButton()});
}

/// Mostly a chain of one colour, whether or not the board waits for one.
void Monkey::scribbleOnBoard() {
    if (!showing<OperateMainLayer>()) return tapButton();
    const board::Board& board = playScreen().level().board;
    board::Coord cell = dice_.among(board::AllCells);
    player_.press(centreOf(cell));
    // A neighbour that is turned down uses up a try, so the chain is often shorter than the number
    // drawn, which is at most 19.
    for (std::size_t tries = dice_.below(20); tries > 0; --tries) {
        const board::Coord next = cell + dice_.among(board::Neighbours);
        const bool matches = board.isPresent(next) && board.getSquare(next).colour == board.getSquare(cell).colour;
        // `cell` moves along with the finger, so the next colour is compared with the chain's
        // newest square.
        if (board::onBoard(next) && (matches || dice_.oneIn(20))) player_.moveTo(centreOf(cell = next));
    }
    if (!dice_.oneIn(8)) player_.release();
}

/// So that lessons get followed, and games won and lost.
void Monkey::playSensibly() {
    if (showing<BaseDialog>() || litSpotlight()) return newcomer_.act();
    // Stops early when a dialog covers the board or the game is left.
    for (std::size_t acts = dice_.below(80); acts > 0 && isInMidGame(); --acts) newcomer_.act();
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
    // Clock and engine get the same time, in a single update. setClock, in contrast, moves the
    // clock alone.
    const Seconds time = 1s * dice_.between(0.1, 10);
    player_.machine.clock.advance(time);
    player_.engine().update(time);
}

void Monkey::setClock() {
    player_.machine.clock.advance(dice_.among(ClockJumps));
}

void Monkey::changeBilling() {
    using enum JavaHost::Billing;
    // For a monkey that never pays, Refuse takes the place of Approve and so has 2 chances in 3.
    player_.host().setBilling(dice_.among(std::array{Hold, Refuse, pays_ ? Approve : Refuse}));
}

/// Late, twice over, or for a purchase that this run never asked for.
void Monkey::answerPurchase() {
    const std::vector<std::string> asked = player_.host().purchases();
    // below() starts at 0 and pack numbers at 1, hence the 1 added.
    const int anyPack = 1 + static_cast<int>(dice_.below(PurchaseCount));
    player_.host().answer(asked.empty() ? productCode(anyPack) : asked.back(), pays_ && dice_.oneIn(2));
}

void Monkey::restart() {
    // The clock may change between quitting and starting, while no game is running to notice.
    player_.quit();
    if (dice_.oneIn(2)) setClock();
    player_.start();
    changeBilling();
}

Point Monkey::somewhere() {
    return {dice_.between(screen.left, screen.right), dice_.between(screen.bottom, screen.top)};
}

/// The less a kind of button has been chosen, the likelier it is, so that the monkey gets into every corner. Now and
/// then it is one that is switched off or covered.
Point Monkey::someButton() {
    const bool any = dice_.oneIn(10);
    const bool sparesBars = !dice_.oneIn(6);
    // Grouped by picture, a long list of like buttons counts as one kind and can't crowd out a
    // single one.
    std::map<std::string, std::vector<Point>> places;
    for (const MenuItem* button : findAll<MenuItem>()) {
        const Point place = button->worldBox().centre();
        if (!Rect({}, screen.size).contains(place) || (sparesBars && isOnABar(*button))) continue;
        if (any || (button->isEnabled() && TouchDispatcher::canReach(*button)))
            places[button->picture()].push_back(place);
    }
    std::map<double, std::string> ranking;
    // The lowest draw wins. A kind never chosen draws from 0 to 1, one chosen 9 times from 0 to
    // 10, so the new one comes first about 19 times in 20.
    for (const auto& kind : places) ranking[dice_.between(0, 1 + timesChosen_[kind.first])] = kind.first;
    if (ranking.empty()) return somewhere();
    const std::string& picture = ranking.begin()->second;
    ++timesChosen_[picture];
    return dice_.among(places[picture]);
}

void Monkey::pause() {
    player_.wait(dice_.among(Pauses));
}

}  // namespace robustness
