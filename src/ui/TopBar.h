#pragma once

#include "shell/Currency.h"
#include "ui/Widgets.h"

namespace game {

/// The gold and the diamonds, each with a button to get more.
class TopBar {
public:
    /// Builds it on `layer`, with its buttons in `menu`.
    TopBar(Node& layer, Menu& menu, std::function<void()> moreGold, std::function<void()> moreDiamonds);

    double height() const { return board_->height(); }
    const Node& barPicture() const { return *board_; }
    const Label& labelOf(Currency currency) const { return currency == Currency::Gold ? *gold_ : *diamonds_; }

    /// Shows both balances as they are now.
    void refresh();
    /// Shows the balance as it is now, with the change that led to it floating below in place of any earlier one.
    void showChange(Currency currency, int delta);
    /// A diamond flies from the bar, as when some were spent.
    void useRunDiamond();

private:
    Ref<Label> alertPromptPlus(Point point, const std::string& text);

    Node& layer_;
    Ref<Sprite> board_;
    Ref<Label> gold_;
    Ref<Label> diamonds_;
    Ref<Label> goldChange_;
    Ref<Label> diamondChange_;
};

}  // namespace game
