/*
 * Translates between purchase numbers and product codes, with one table of two-digit endings
 * serving both directions.
 */
#include "shell/bridge/PayCodes.h"

#include <array>

namespace game {
namespace {

constexpr std::string_view ApplicationId = GAME_BILLING_APP_ID;
static_assert(ApplicationId.size() == 12 && ApplicationId.find_first_not_of("0123456789") == std::string_view::npos,
              "GAME_BILLING_APP_ID must be twelve digits");

/// The billing service lists the diamond packs smallest first.
constexpr std::array<const char*, PurchaseCount> Items{"04", "03", "02", "01", "05", "06", "07", "08"};

}  // namespace

std::string productCode(int purchaseNumber) {
    if (!isPurchase(purchaseNumber)) return {};
    // Numbers start at 1 and the table at 0, so purchase 1 ends in "04" and purchase 4 in "01".
    return std::string(ApplicationId) + Items[purchaseNumber - 1];
}

int purchaseNumber(std::string_view code) {
    // Building each code and comparing it keeps this the exact inverse of `productCode`. An empty
    // text matches none of the eight.
    for (int number = 1; number <= PurchaseCount; ++number) {
        if (productCode(number) == code) return number;
    }
    return 0;
}

}  // namespace game
