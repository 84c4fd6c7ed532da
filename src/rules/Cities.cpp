/*
 * Runs the economy of owned cities: levies, their cooldown, stationed guards and extra slots. City
 * records are in the store, while the cooldown timer is on the Java side, which counts cities from
 * 0, hence each `cityId - 1`. A levy first asks for the price of waiting, then pays out inside a
 * transaction and restarts the timer last.
 */
#include "rules/Cities.h"

#include <algorithm>

#include "rules/Prices.h"
#include "shell/GlobalSchedule.h"
#include "shell/Random.h"
#include "shell/bridge/DataSynchroniz.h"
#include "shell/store/Database.h"

namespace rules {
namespace {

using game::DataSynchroniz;
using game::GlobalSchedule;

constexpr int SecondsPerDiamond = 30;
constexpr int MostFeelingsPerLevy = 3;
constexpr int NoLevelGate = 1;

}  // namespace

int levyGold(const store::CityGrade& grade, int flourishing) {
    if (grade.peak <= grade.start) return grade.goldAtStart;
    // Whole gold per point. With 100 gold at 10 and 200 at 40, the slope is 100 / 30 = 3, so the
    // peak yields 190. The check above rules out a division by zero.
    const int slope = (grade.goldAtPeak - grade.goldAtStart) / (grade.peak - grade.start);
    return grade.goldAtStart + slope * (std::clamp(flourishing, grade.start, grade.peak) - grade.start);
}

game::Price waitPrice(int cityId) {
    const int wait = std::max(0, DataSynchroniz::getCityTime(cityId - 1));
    // Rounded up: 61 seconds cost 3 diamonds, and even one second costs 1. `levy` relies on this,
    // taking an amount of 0 to mean that the city is ready.
    return diamonds((wait + SecondsPerDiamond - 1) / SecondsPerDiamond);
}

Levy levy(int cityId) {
    if (const game::Price price = waitPrice(cityId); price.amount > 0) {
        return {.outcome = Levy::Outcome::CoolingDown, .waitPrice = price};
    }
    const store::City city = store::city(cityId);
    if (city.popularFeelings <= 0) return {Levy::Outcome::NoFeelingsLeft};

    const int collected = levyGold(store::cityGrade(city.grade), city.flourishing);
    // Takes 1 to 3 feelings but stops at 0, so a city with one left can still be levied once more.
    const int feelings = std::max(0, city.popularFeelings - game::random(1, MostFeelingsPerLevy));
    store::transaction([&] {
        store::setCityFigures(cityId, feelings, city.flourishing);
        earn(gold(collected));
    });
    // Without a positive `LevyTime` effect no cooldown is started.
    if (GlobalSchedule::upgradeEffect(game::Upgrade::LevyTime) > 0) DataSynchroniz::setCityTime(cityId - 1);
    return {Levy::Outcome::Collected, collected, feelings};
}

bool endLevyCooldown(int cityId, game::Price price) {
    // The timer lives outside the save, so it is ended before the payment is committed: a kill can't cheat the player.
    return store::transaction([&] {
        if (!spend(price)) return false;
        DataSynchroniz::setCitySoonTime(cityId - 1, 0);
        return true;
    });
}

std::vector<store::Guard> guardsToStation(int cityId) {
    std::vector<store::Guard> guards = store::restedGuards();
    std::erase_if(guards, [=](const store::Guard& guard) { return guard.cityId == cityId; });
    return guards;
}

int stationGuard(int cityId, int guardId, int relievedId) {
    return store::transaction([&] {
        // Read before the guard is moved, as the move overwrites it.
        const int formerCity = store::guard(guardId).cityId;
        // The relieved guard leaves first. Were both ids the same, the guard would still end up in
        // the city.
        if (relievedId != 0) store::setGuardCity(relievedId, 0);
        store::setGuardCity(guardId, cityId);
        return formerCity;
    });
}

bool canGiveUpCity() {
    return store::countOwnedCities() > 1;
}

void giveUpCity(int cityId) {
    if (!canGiveUpCity()) return;
    store::clearCity(cityId);
    GlobalSchedule::start();
}

bool isSlotOnOffer(const store::City& slot) {
    // A gate of 1 counts as open even before any level has been passed.
    return slot.openGrade == NoLevelGate || slot.openGrade <= GlobalSchedule::highestLevelPassed();
}

bool unlockCitySlot(int cityId) {
    return store::transaction([&] {
        // `spend` must stay last, or a slot that can't be unlocked would still be charged.
        if (!store::city(cityId).extra || !spend(UnlockPrice)) return false;
        store::unlockCity(cityId);
        return true;
    });
}

}  // namespace rules
