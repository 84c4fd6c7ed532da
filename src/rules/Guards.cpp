/*
 * Manages the guards' strength, grades, rows and sale. A guard's values are his own figures plus
 * those of his grade. Strength is kept both in the save and on the Java side, so each change has
 * to reach both; the Java side counts guards from 0, hence `guard.id - 1`. Single dismissals and
 * the sale of idle guards share one routine.
 */
#include "rules/Guards.h"

#include <algorithm>
#include <functional>

#include "rules/Prices.h"
#include "shell/GlobalSchedule.h"
#include "shell/bridge/DataSynchroniz.h"
#include "shell/store/Database.h"

namespace rules {
namespace {

using game::DataSynchroniz;
using game::GlobalSchedule;
using store::Guard;
using store::GuardGrade;

constexpr int DiamondsPerStrength = 2;
constexpr int HighestIdleType = 3;
constexpr int StartingExperience = 1000;
constexpr int LessonGrade = 6;
constexpr int LessonExperience = 10271;

GuardGrade gradeOf(const Guard& guard) {
    // A type and grade missing from the table add nothing, since the default grade stands in.
    return store::guardGrade(guard.type, guard.grade).value_or(GuardGrade{});
}

bool isIdle(const Guard& guard) {
    // All conditions must hold: one of the lower types, no more than the starting experience, no
    // station and no `cost` of his own. This spares guards in whom the player has invested.
    return guard.owned && guard.type <= HighestIdleType && guard.experience <= StartingExperience &&
           guard.cityId == 0 && guard.cost <= 0;
}

GuardSale sell(const std::vector<Guard>& guards) {
    GuardSale sale;
    store::transaction([&] {
        for (const Guard& guard : guards) {
            sale.guardIds.push_back(guard.id);
            // Priced before the row is cleared. An empty list is allowed and earns 0 gold.
            sale.gold += salePrice(guard);
            store::clearGuardRow(guard.id);
        }
        earn(gold(sale.gold));
    });
    // Only now: were the sale undone, an exhausted guard whom the Java side had forgotten would never recover.
    for (const int id : sale.guardIds) DataSynchroniz::clearStrength(id - 1);
    return sale;
}

}  // namespace

int guardAbility(const Guard& guard) {
    return guard.ability + gradeOf(guard).ability;
}

int salePrice(const Guard& guard) {
    return guard.cost + gradeOf(guard).cost;
}

float gradeProgress(const Guard& guard) {
    const int from = gradeOf(guard).experience;
    const auto next = store::guardGrade(guard.type, guard.grade + 1);
    // No next grade, or one that needs no more experience, gives 0 and keeps the division below
    // from a zero or negative span.
    if (!next || next->experience <= from) return 0;
    // Between grades at 1000 and 3000, an experience of 1500 gives 500 / 2000 = 0.25.
    return std::clamp(static_cast<float>(guard.experience - from) / static_cast<float>(next->experience - from), 0.F,
                      1.F);
}

void spendStrength(const std::vector<Guard>& guards) {
    store::transaction([&] {
        for (const Guard& guard : guards) {
            store::takeGuardStrength(guard.id);
            DataSynchroniz::setMaxGuardStrength(guard.id - 1);
            DataSynchroniz::minusStrength(guard.id - 1);
        }
    });
}

game::Price refillPrice(int guardId) {
    const int missing = GlobalSchedule::fullStrength - DataSynchroniz::getGuardStrength(guardId - 1);
    // Three missing points cost 6 diamonds. A count above full strength is treated as nothing
    // missing.
    return diamonds(DiamondsPerStrength * std::max(0, missing));
}

bool refillStrength(int guardId, game::Price price) {
    return store::transaction([&] {
        // Nothing is refilled, in the save or on the Java side, unless the payment succeeds.
        if (!spend(price)) return false;
        store::setGuardStrength(guardId, GlobalSchedule::fullStrength);
        DataSynchroniz::setGuardTimeClear(guardId - 1);
        DataSynchroniz::setGuardStrength(guardId - 1);
        return true;
    });
}

bool unlockGuardRow(int guardId) {
    return store::transaction([&] {
        // The lock is tested first, so an open row costs nothing.
        if (!store::guard(guardId).locked || !spend(UnlockPrice)) return false;
        store::unlockGuardRow(guardId);
        return true;
    });
}

int dismissGuard(int guardId) {
    const Guard guard = store::guard(guardId);
    // Without this check an empty row would be sold and cleared too.
    return guard.owned ? sell({guard}).gold : 0;
}

GuardSale sellIdleGuards() {
    std::vector<Guard> idle = store::listedGuards();
    std::erase_if(idle, std::not_fn(isIdle));
    return sell(idle);
}

void promoteAsLesson(int guardId) {
    store::transaction([&] {
        store::setGuardGrade(guardId, LessonGrade);
        // The store adds experience, so only the difference is passed: a guard with 1000 gets 9271
        // and ends at 10271.
        store::addGuardExperience(guardId, LessonExperience - store::guard(guardId).experience);
    });
}

void grantGiftGuard() {
    store::setGuardOwned(store::GiftGuardId);
}

}  // namespace rules
