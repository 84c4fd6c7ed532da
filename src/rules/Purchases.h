#pragma once

#include <optional>
#include <string_view>

#include "shell/Currency.h"

/// Packs for real money. An answer is credited when it arrives, whether or not a screen waits for it; the purchase
/// mailbox then only tells what there is to show.
namespace rules {

/// Numbered as purchases.
enum class Pack { Diamonds300 = 1, Diamonds120, Diamonds50, Diamonds20, Starter, Rescue, Value, Hero };

game::Money contentsOf(Pack pack);

/// Empties the mailbox and asks the Java side to take the payment.
void requestPurchase(Pack pack);

/// The Java side's answer, on the main thread. The results are those of PayCodes.h. A paid answer
/// that names no pack counts as failed.
void receivePurchaseAnswer(int purchaseNumber, int result);

struct PurchaseAnswer {
    bool paid = false;
    game::Money credited;
};

/// Takes the answer out of the mailbox, if one has arrived.
std::optional<PurchaseAnswer> collectPurchaseAnswer();

/// The answer of the second payment path, on the main thread. It has packs of its own and no mailbox.
void receivePayHelperAnswer(std::string_view code, std::string_view status);

}  // namespace rules
