#pragma once

#include "rules/Wallet.h"
#include "shell/store/Gifts.h"

/// Claiming gifts. Each claim is one transaction and keeps the gifts badge, `GlobalSchedule::giftsNum`, in step.
namespace rules {

/// Of a daily gift whose day has passed.
inline constexpr game::Price MakeUpPrice = diamonds(5);
inline constexpr game::Price FreeGift = diamonds(100);
inline constexpr game::Price FirstPurchaseBonus = gold(50000);

enum class DayState { Future, Claimed, Today, Missed };

/// `today` is a date as yyyymmdd.
DayState stateOf(const store::DailyGift& gift, int today);

struct DailyClaim {
    enum class Outcome { Claimed, NotYet, AlreadyClaimed, TooFewDiamonds };

    Outcome outcome;
    game::Money change{};  ///< of the wallet: the gift less any `MakeUpPrice`
};

[[nodiscard]] DailyClaim claimDailyGift(int day, int today);

/// Whether the highest level passed has reached the level gift.
bool isReached(const std::optional<store::LevelGift>& gift);
/// Claims `store::nextLevelGift`; false when there is none or it is not reached.
[[nodiscard]] bool claimLevelGift();

/// False unless the bonus is waiting.
[[nodiscard]] bool claimFirstPurchaseBonus();

/// Whether the level map offers the free gift: to a new player who hasn't taken it, if the Java side agrees.
bool isFreeGiftOnOffer();
/// False when it was taken before.
[[nodiscard]] bool claimFreeGift();

}  // namespace rules
