#pragma once

#include <vector>

#include "shell/Currency.h"
#include "shell/store/Guards.h"

/// The guards whom the player owns. shell/store/Guards.h lists them.
namespace rules {

/// His own ability and his grade's.
int guardAbility(const store::Guard& guard);
/// The gold that dismissing him brings.
int salePrice(const store::Guard& guard);
/// How far he is on the way to the next grade, from 0 to 1; 0 at the top grade.
float gradeProgress(const store::Guard& guard);

/// Takes a point from each, in the save and on the Java side.
void spendStrength(const std::vector<store::Guard>& guards);
/// By the Java side's count of his strength; the amount is 0 for a rested guard.
game::Price refillPrice(int guardId);
/// `price` is the one that the player agreed to.
[[nodiscard]] bool refillStrength(int guardId, game::Price price);

/// For `UnlockPrice`. False, too, for a row that is not locked.
[[nodiscard]] bool unlockGuardRow(int guardId);

/// Sells a guard and returns the gold; 0 for a row without one.
int dismissGuard(int guardId);

struct GuardSale {
    std::vector<int> guardIds;
    int gold = 0;
};

/// Sells every guard of the three lower types who is without experience and without a station.
GuardSale sellIdleGuards();

/// The tutorial's promotion of a guard to grade 6.
void promoteAsLesson(int guardId);
/// The tutorial's gift: `store::GiftGuardId` becomes the player's.
void grantGiftGuard();

}  // namespace rules
