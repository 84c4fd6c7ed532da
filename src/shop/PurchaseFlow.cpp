/*
 * Puts up a loading sign, asks for the purchase a moment later and then polls until an answer
 * comes, which goes to the callback given at construction. From `onEnter` to `onExit` a global
 * holds the pack's number, and afterwards 0.
 */
#include "shop/PurchaseFlow.h"

#include "ui/ShopDoor.h"

namespace game {
namespace {

/// Lets the sign be drawn before the billing service takes over.
constexpr Seconds RequestDelay = 0.05s;
constexpr Seconds PollInterval = 0.2s;
constexpr auto Backing = "loadings_plate.png";
constexpr int Behind = -1;
constexpr auto PurchaseFailed = "key80";

}  // namespace

PurchaseFlow::PurchaseFlow(rules::Pack pack, OnAnswer onAnswer) : pack_(pack), onAnswer_(std::move(onAnswer)) {
    add(picture(Backing).at(screen.centre).z(Behind));
    after(RequestDelay, [this] { buyMoneyExcute2(); });
}

void PurchaseFlow::onEnter() {
    GlobalSchedule::listenMoneyUpdateType = static_cast<int>(pack_);
}

void PurchaseFlow::onExit() {
    GlobalSchedule::listenMoneyUpdateType = 0;
}

void PurchaseFlow::buyMoneyExcute2() {
    rules::requestPurchase(pack_);
    // Polling starts once the request is out, and an empty mailbox just means another look at the
    // next interval.
    every(PollInterval, [this] { listenMoney(); });
}

void PurchaseFlow::listenMoney() {
    const auto answer = rules::collectPurchaseAnswer();
    if (!answer) return;
    removeFromParent();
    onAnswer_(*answer);
}

void announce(CommonLayer& layer, const rules::PurchaseAnswer& answer) {
    layer.alertPrompt(message(answer.paid ? PurchaseArrived : PurchaseFailed));
}

}  // namespace game
