#pragma once

#include "shell/Currency.h"

/// Every change of gold or diamonds. Each function writes the save and the global state together, so a screen has
/// only to show what happened. A payment that can't be made in full changes nothing and answers false.
namespace rules {

/// How much is missing for the price; 0 when it can be paid.
[[nodiscard]] int shortfall(game::Price price);
[[nodiscard]] bool canAfford(game::Price price);

[[nodiscard]] bool spend(game::Price price);
[[nodiscard]] bool spend(game::Money cost);

void earn(game::Price reward);
void earn(game::Money reward);

/// Gold for diamonds.
struct Exchange {
    int diamonds = 0;
    int gold = 0;
};

[[nodiscard]] bool exchange(Exchange offer);

constexpr game::Price gold(int amount) {
    return {game::Currency::Gold, amount};
}

constexpr game::Price diamonds(int amount) {
    return {game::Currency::Diamonds, amount};
}

}  // namespace rules
