/*
 * Places the two balances, their board and the buttons for more straight on a layer that it is
 * given, not on a node of its own. Balances are read from GlobalSchedule whenever they are shown
 * and never stored here, so callers change the amount first and then ask for a refresh or a
 * change. The floating change and the flying diamond remove themselves when their actions end.
 */
#include "ui/TopBar.h"

#include <fmt/core.h>

#include "shell/GlobalSchedule.h"

namespace game {
namespace {

constexpr auto Board = "data_img_bar_01.png";
constexpr ButtonArt MoreGold{"data_img_bar_05_002.png", "data_img_bar_06_002.png"};
constexpr auto CoinSound = "data/audio/sound29.mp3";
constexpr double BalanceWidth = 170;
enum Z { BoardZ = 100, BalanceZ, FlyingDiamondZ = 20000, ChangeZ = 9994553 };

/// A point on the bar's middle line, in the art's units from the middle of the screen.
Point onBar(double x) {
    return Point(screen.centre.x, screen.top) + Point(x, -62) * screen.artScale;
}

void showBalance(Label& label, Currency currency) {
    label.setNumber(GlobalSchedule::balance(currency));
    // The full scale is set again before shrinking, so a balance that was once too long regains
    // its size when it gets shorter.
    label.setScale(screen.artScale);
    label.shrinkToFit({BalanceWidth * screen.artScale, label.height()});
}

}  // namespace

TopBar::TopBar(Node& layer, Menu& menu, std::function<void()> moreGold, std::function<void()> moreDiamonds)
    : layer_(layer),
      board_(layer.add(picture(Board).anchor(anchor::Top).at(screen.centre.x, screen.top).z(BoardZ))),
      gold_(layer.add(words("", font::Balance).anchor(anchor::Left).at(onBar(-250)).z(BalanceZ))),
      diamonds_(layer.add(words("", font::Balance).anchor(anchor::Left).at(onBar(160)).z(BalanceZ))) {
    // Fills the labels, which were made empty above.
    refresh();
    menu.add(button(MoreGold, std::move(moreGold)).anchor(anchor::Left).at(onBar(-310)));
    menu.add(button(art::More, std::move(moreDiamonds)).anchor(anchor::Left).at(onBar(93)));
}

void TopBar::refresh() {
    showBalance(*gold_, Currency::Gold);
    showBalance(*diamonds_, Currency::Diamonds);
}

// `delta` is only displayed and not added to the balance, which must already include it.
void TopBar::showChange(Currency currency, int delta) {
    Label& balance = currency == Currency::Gold ? *gold_ : *diamonds_;
    showBalance(balance, currency);
    // A reference to the member, so that the new label is remembered for the next call. Gold and
    // diamonds have one each, so a change of one leaves the other's floating.
    Ref<Label>& change = currency == Currency::Gold ? goldChange_ : diamondChange_;
    if (change) change->removeFromParent();
    // The format always writes the sign: 50 becomes "+50" and -3 stays "-3".
    change = alertPromptPlus(balance.position() - Point(0, balance.height()), fmt::format("{:+}", delta));
    playSound(CoinSound);
}

Ref<Label> TopBar::alertPromptPlus(Point point, const std::string& text) {
    auto change = layer_.add(label(text, font::Amount).anchor(anchor::Left).at(point).z(ChangeZ));
    change->run(sequence(scaleTo(1.2s, 1.2), spawn(moveBy(0.4s, {0, 50}), fadeOut(0.4s)), removeSelf()));
    return change;
}

// Purely a picture: it starts at the diamonds' label, leaves past the lower left corner and
// changes no balance.
void TopBar::useRunDiamond() {
    layer_.add(sprite(art::Diamond).at(diamonds_->position()).z(FlyingDiamondZ))
        ->run(sequence(moveTo(0.7s, {-20, -20}), removeSelf()));
}

}  // namespace game
