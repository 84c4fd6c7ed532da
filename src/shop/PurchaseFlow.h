#pragma once

#include "rules/Purchases.h"
#include "ui/LoadingOverlay.h"

namespace game {

class CommonLayer;

/// One real-money purchase, from the tap to the answer: the loading sign that asks the Java side for the pack and
/// polls the mailbox, with no time-out. It credits nothing itself, so its owner may go away at any moment.
class PurchaseFlow : public LoadingBar {
public:
    using OnAnswer = std::function<void(const rules::PurchaseAnswer&)>;

    /// Starts when it is added, and removes itself when it has passed the answer on.
    PurchaseFlow(rules::Pack pack, OnAnswer onAnswer);

private:
    void onEnter() override;
    void onExit() override;

    void buyMoneyExcute2();
    void listenMoney();

    rules::Pack pack_;
    OnAnswer onAnswer_;
};

/// The toast that thanks for a purchase, or says that it failed.
void announce(CommonLayer& layer, const rules::PurchaseAnswer& answer);

}  // namespace game
