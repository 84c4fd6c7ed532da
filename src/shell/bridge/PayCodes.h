#pragma once

#include <string>
#include <string_view>

namespace game {

/// Purchases 1 to 4 are the diamond packs, largest first; 5 to 8 are the gift packs.
inline constexpr int PurchaseCount = 8;

/// What the billing service calls a purchase: the application id and two digits. Empty for an unknown purchase.
[[nodiscard]] std::string productCode(int purchaseNumber);

/// The purchase that a product code stands for, or 0 for any other text.
[[nodiscard]] int purchaseNumber(std::string_view productCode);

}  // namespace game
