#pragma once

#include <vector>

#include "shell/Currency.h"
#include "shell/store/Cities.h"
#include "shell/store/Guards.h"

/// The cities that the player owns. shell/store/Cities.h lists them.
namespace rules {

inline constexpr int MostPopularFeelings = 20;

/// Gold that one levy brings. The slope is truncated first, so a city at its peak yields a little less than the
/// grade's nominal maximum.
int levyGold(const store::CityGrade& grade, int flourishing);

struct Levy {
    enum class Outcome { Collected, NoFeelingsLeft, CoolingDown };

    Outcome outcome;
    int gold = 0;             ///< collected, and already in the wallet
    int popularFeelings = 0;  ///< left after collecting
    game::Price waitPrice{};  ///< of ending the cooldown
};

/// Collects a ready city's gold, at the cost of some popular feelings, and starts its cooldown.
[[nodiscard]] Levy levy(int cityId);

/// Of ending the cooldown now; nothing once it has run out.
game::Price waitPrice(int cityId);
/// `price` is the `waitPrice` that the player agreed to.
[[nodiscard]] bool endLevyCooldown(int cityId, game::Price price);

/// Who may be stationed in the city: every guard with strength who isn't there already.
std::vector<store::Guard> guardsToStation(int cityId);
/// Moves a guard into the city, in place of `relievedId` unless that is 0. Returns the city that he left, or 0.
int stationGuard(int cityId, int guardId, int relievedId);

/// The last city must stay.
bool canGiveUpCity();
void giveUpCity(int cityId);

/// Whether the player has come far enough to unlock this extra slot.
bool isSlotOnOffer(const store::City& slot);
/// For `UnlockPrice`. False, too, for a slot that is not locked.
[[nodiscard]] bool unlockCitySlot(int cityId);

}  // namespace rules
