#pragma once

#include "rules/Offers.h"
#include "shell/bridge/networkUtil.h"
#include "shop/ShopWidgets.h"
#include "ui/ShopDoor.h"

namespace game {

/// The pop-up of a special offer. When diamonds are short it opens the shop over itself and stays.
class PopDialog : public ShoppingDialog {
public:
    /// `value` is the level to skip, or the upgrade's full price in diamonds with its gold as `extra`.
    /// A skip is paid and stored here; an upgrade is left to the delegate to buy.
    PopDialog(PopDialogDelegate& delegate, rules::Offer offer, int value = 0, int extra = 0);

private:
    /// The panel under its ribbon.
    Ref<Node> addFrame(double heightScale = 1);
    Ref<Node> addInset(const Node& panel);
    void addChoice(const Node& panel, ButtonArt yes, ButtonArt no, double scale, std::function<void()> onYes);

    void offerSkip(int level);
    void offerUpgrade(Money fullPrice);
    void offerGold();
    void offerFreeGift();
    void offerPack();

    void skip(int level);
    void takeUpgrade(Money price);
    void takeGold(rules::Exchange exchange);
    void takeFreeGift();
    void buyMoneyCallback(rules::Pack pack);
    void cancelMenuCallback();

    void leadToShop();
    void closeAs(networkUtil::OfferOutcome outcome);
    void report(networkUtil::OfferOutcome outcome) const;

    PopDialogDelegate& delegate_;
    rules::Offer offer_;
    int value_;
};

}  // namespace game
