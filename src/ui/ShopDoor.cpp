/*
 * Opens shop dialogs on the host with this object as their delegate, so that their calls come back
 * here and open the next one.
 */
#include "ui/ShopDoor.h"

namespace game {

void ShopDoor::runBuyDiamond(const Entrance& entrance) {
    host_.open(routes.diamondOffer(*this), entrance);
}

void ShopDoor::openDiamondShop(const Entrance& entrance) {
    host_.open(routes.diamondShop(*this), entrance);
}

void ShopDoor::runBuyMoney(ExchangeReason reason, const Entrance& entrance) {
    host_.open(routes.goldExchange(*this, reason), entrance);
}

void ShopDoor::runNoMoney() {
    // Cancelling an exchange leads to the cheaper offer only when the schedule says so for this
    // occasion.
    if (GlobalSchedule::isNotes(Occasion::ExchangeCancelled))
        host_.open(routes.goldOffer(*this), usual_.dimmed(usual_.dim, 0.4s));
}

// `BaseDialog` is constructed before `ShopDoor`, so the dialog can pass itself as the host.
// `opener` is kept by reference and must outlive the dialog.
ShoppingDialog::ShoppingDialog(CurrencyDelegate& opener, int touchPriority, const Entrance& usual)
    : BaseDialog(touchPriority), ShopDoor(static_cast<BaseDialog&>(*this), usual), opener_(opener) {}

void ShoppingDialog::updateMoneyOrExperienceOrDiamond(Currency currency, int delta) {
    opener_.updateMoneyOrExperienceOrDiamond(currency, delta);
}

void ShoppingDialog::successInfo() {
    alertPrompt(message(PurchaseArrived));
}

}  // namespace game
