/*
 * Hands out daily, level, first purchase and free gifts. Each claim checks that the gift is due,
 * then pays it and marks it as taken within one transaction. Counters and flags in
 * `GlobalSchedule` follow the stored state, and the badge drops only when a kind of gift it counts
 * has nothing left to collect.
 */
#include "rules/Gifts.h"

#include <algorithm>

#include "rules/Boosters.h"
#include "shell/GlobalSchedule.h"
#include "shell/bridge/DataSynchroniz.h"
#include "shell/store/Database.h"
#include "shell/store/Player.h"

namespace rules {
namespace {

using game::DataSynchroniz;
using game::GlobalSchedule;

constexpr int LastFreeGiftLevel = 14;

void lowerBadge() {
    // The badge never falls below 0.
    GlobalSchedule::giftsNum = std::max(0, GlobalSchedule::giftsNum - 1);
}

}  // namespace

bool isReached(const std::optional<store::LevelGift>& gift) {
    return gift && gift->level <= GlobalSchedule::highestLevelPassed();
}

DayState stateOf(const store::DailyGift& gift, int today) {
    // Dates as yyyymmdd compare correctly as plain numbers. The order of the tests matters:
    // today's gift, once taken, is `Claimed` and not `Today`.
    if (gift.date > today) return DayState::Future;
    if (gift.claimed) return DayState::Claimed;
    return gift.date == today ? DayState::Today : DayState::Missed;
}

DailyClaim claimDailyGift(int day, int today) {
    using Outcome = DailyClaim::Outcome;
    const auto gift = store::dailyGift(day);
    // A day without a stored gift is treated as one still to come, so `gift` is dereferenced below
    // only when it exists.
    const DayState state = gift ? stateOf(*gift, today) : DayState::Future;
    if (state == DayState::Future) return {Outcome::NotYet};
    if (state == DayState::Claimed) return {Outcome::AlreadyClaimed};

    const game::Price price = state == DayState::Missed ? MakeUpPrice : diamonds(0);
    return store::transaction([&]() -> DailyClaim {
        // Today's gift passes through with a price of 0. For a missed day the price must already
        // be in the wallet, since the gift is added afterwards.
        if (!spend(price)) return {Outcome::TooFewDiamonds};
        earn(gift->money);
        changeBoosterStocks(gift->boosters, 1);
        store::setDailyGiftClaimed(day);
        if (state == DayState::Today) GlobalSchedule::isLogin = false;
        // Only a calendar with today's gift open at launch is counted, so making up a missed day after today's
        // gift was taken in an earlier run leaves the badge to the other gifts.
        if (GlobalSchedule::dailyGiftCounted && !store::hasOpenDailyGiftUpTo(today)) {
            GlobalSchedule::dailyGiftCounted = false;
            lowerBadge();
        }
        // Can be negative: a missed gift of 3 diamonds at a price of 5 reports -2.
        return {Outcome::Claimed, {gift->money.gold, gift->money.diamonds - price.amount}};
    });
}

bool claimLevelGift() {
    const auto gift = store::nextLevelGift();
    // Also covers an empty `gift`, which the transaction dereferences.
    if (!isReached(gift)) return false;
    store::transaction([&] {
        earn(gift->reward);
        store::setLevelGiftClaimed(*gift);
    });
    // All reached level gifts share one badge point, so it goes only when the next gift is missing
    // or out of reach.
    if (!isReached(store::nextLevelGift())) {
        GlobalSchedule::giftsNum2 = 0;
        lowerBadge();
    }
    return true;
}

bool claimFirstPurchaseBonus() {
    if (GlobalSchedule::firstPurchase() != game::FirstPurchase::BonusWaiting) return false;
    store::transaction([] {
        earn(FirstPurchaseBonus);
        store::setFirstPurchase(static_cast<int>(game::FirstPurchase::BonusClaimed));
    });
    // The new status was written to the store, while the check at the top reads it through
    // `GlobalSchedule`.
    GlobalSchedule::loadPlayerRecord();
    lowerBadge();
    return true;
}

bool isFreeGiftOnOffer() {
    return GlobalSchedule::highestLevelPassed() <= LastFreeGiftLevel && !GlobalSchedule::isSuccessGits &&
           DataSynchroniz::getGifst(DataSynchroniz::FreeGiftQuestion) == DataSynchroniz::FreeGiftOnOffer;
}

bool claimFreeGift() {
    if (GlobalSchedule::isSuccessGits) return false;
    store::transaction([] {
        earn(FreeGift);
        store::setFreeGiftTaken();
    });
    // Makes a second claim in the same run fail at the first check.
    GlobalSchedule::isSuccessGits = true;
    DataSynchroniz::setIsGifs(false);
    return true;
}

}  // namespace rules
