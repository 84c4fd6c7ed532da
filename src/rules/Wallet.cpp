/*
 * Checks prices against the balances in GlobalSchedule and books every change through saveMoney, a
 * payment being a negative gain.
 */
#include "rules/Wallet.h"

#include <algorithm>

#include "shell/GlobalSchedule.h"
#include "shell/store/Database.h"

namespace rules {

using game::GlobalSchedule;
using game::Money;
using game::Price;

int shortfall(Price price) {
    return std::max(0, price.amount - GlobalSchedule::balance(price.currency));
}

bool canAfford(Price price) {
    return shortfall(price) == 0;
}

bool spend(Price price) {
    if (!canAfford(price)) return false;
    GlobalSchedule::saveMoney(price.currency, -price.amount);
    return true;
}

bool spend(Money cost) {
    // Both currencies are tested before either is touched, so a cost is never half paid.
    if (!canAfford(gold(cost.gold)) || !canAfford(diamonds(cost.diamonds))) return false;
    earn(Money{-cost.gold, -cost.diamonds});
    return true;
}

void earn(Price reward) {
    GlobalSchedule::saveMoney(reward.currency, reward.amount);
}

void earn(Money reward) {
    store::transaction([&] {
        earn(gold(reward.gold));
        earn(diamonds(reward.diamonds));
    });
}

bool exchange(Exchange offer) {
    // Gold is passed as a negative cost, which is never short and turns into a gain: 10 diamonds
    // for 1000 gold spend {-1000, 10} and book +1000 gold and -10 diamonds.
    return spend(Money{-offer.gold, offer.diamonds});
}

}  // namespace rules
