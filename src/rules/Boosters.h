#pragma once

#include "shell/Booster.h"
#include "shell/Currency.h"

/// Buying and using boosters. Their stock is `GlobalSchedule::getForeverProp`.
namespace rules {

inline constexpr int FirstBoosterLevel = 28;

/// `level` is the level about to be played or, in city play, the highest level passed.
constexpr bool areBoostersOpen(int level) {
    return level >= FirstBoosterLevel;
}

game::Price boosterPrice(game::Booster booster);

/// Takes the price and adds one to the stock, both or neither.
[[nodiscard]] bool buyBooster(game::Booster booster);

/// Adds `delta` to the stock of each flagged booster.
void changeBoosterStocks(const game::BoosterFlags& boosters, int delta);

}  // namespace rules
