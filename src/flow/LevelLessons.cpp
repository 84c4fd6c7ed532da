#include "flow/LevelLessons.h"

#include <algorithm>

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

bool helpsOnRetry(int level) {
    constexpr std::array Puzzles{2, 4, 6, 8, 10, 11, 12, 14};
    return GlobalSchedule::isRawRecruit && std::ranges::binary_search(Puzzles, level);
}

}  // namespace game::lesson
