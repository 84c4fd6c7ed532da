#pragma once

#include <string>
#include <string_view>

namespace game {

/// Purchases 1 to 4 are the diamond packs, largest first; 5 to 8 are the gift packs.
inline constexpr int PurchaseCount = 8;

constexpr bool isPurchase(int number) {
    return number >= 1 && number <= PurchaseCount;
}

/// The results with which the billing service answers. Any other is dropped.
inline constexpr int PaymentFailed = 0;
inline constexpr int PaymentMade = 1;

/// What the billing service calls a purchase: the application id and two digits. Empty for an unknown purchase.
[[nodiscard]] std::string productCode(int purchaseNumber);

/// The purchase that a product code stands for, or 0 for any other text.
[[nodiscard]] int purchaseNumber(std::string_view productCode);

}  // namespace game
