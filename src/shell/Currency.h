#pragma once

namespace game {

enum class Currency { Gold = 2, Diamonds = 3 };

/// An amount of one currency.
struct Price {
    Currency currency = Currency::Gold;
    int amount = 0;
};

/// An amount of both currencies: a cost, a reward, or a signed change of the wallet.
struct Money {
    int gold = 0;
    int diamonds = 0;

    bool operator==(const Money&) const = default;
};

}  // namespace game
