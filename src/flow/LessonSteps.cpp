#include "flow/LessonSteps.h"

#include <algorithm>

#include "shell/GlobalSchedule.h"

namespace game::lesson {

bool isAt(Step step) {
    return GlobalSchedule::isAtStep(step.track, step.number);
}

void advanceTo(Step step) {
    GlobalSchedule::seveStep(step.track, step.number);
}

void catchUp() {
    const int passed = GlobalSchedule::highestLevelPassed();
    if (passed >= FirstUpgradeLevel && isAt(UpgradeUnlocked)) advanceTo(ToUpgrades);
    // The first task sets the main track back to `BeforeCities`, for as long as its recruits are being shown.
    if (isAt(FirstRecruits) || isAt(FirstPromotion)) return;
    for (const Excursion& excursion : Excursions) {
        if (passed >= excursion.level && isAt(excursion.due)) advanceTo(excursion.onLeaving);
    }
}

bool helpsOnRetry(int level) {
    constexpr std::array Puzzles{2, 4, 6, 8, 10, 11, 12, 14};
    return GlobalSchedule::isRawRecruit && std::ranges::binary_search(Puzzles, level);
}

}  // namespace game::lesson
