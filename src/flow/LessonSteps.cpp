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

bool helpsOnRetry(int level) {
    constexpr std::array Puzzles{2, 4, 6, 8, 10, 11, 12, 14};
    return GlobalSchedule::isRawRecruit && std::ranges::binary_search(Puzzles, level);
}

}  // namespace game::lesson
