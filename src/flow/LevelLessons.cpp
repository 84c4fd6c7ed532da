#include "flow/LevelLessons.h"

#include <algorithm>

#include "flow/tutorial/Script.h"
#include "shell/GlobalSchedule.h"

namespace game::lesson {

void catchUp() {
    using State = GlobalSchedule;
    const int passed = State::highestLevelPassed();
    if (passed >= FirstUpgradeLevel && State::isAtStep(step::UpgradeNotice)) State::seveStep(step::ToUpgrades);
    // The first task sets the main track back to `BeforeCities`, for as long as its recruits are being shown.
    if (State::isAtStep(step::Dismissal) || State::isAtStep(step::Promotion)) return;
    for (const Excursion& excursion : Excursions) {
        if (passed >= excursion.level && State::isAtStep(excursion.due)) State::seveStep(excursion.onLeaving);
    }
}

int firstLessonLevel() {
    return script::beginningAt(step::FirstLevel)->level;
}

bool helpsOnRetry(int level) {
    const auto isPuzzle = [level](const script::Script& script) {
        return script.level == level && script.showsOnRetry();
    };
    return GlobalSchedule::isRawRecruit && std::ranges::any_of(script::allScripts(), isPuzzle);
}

}  // namespace game::lesson
