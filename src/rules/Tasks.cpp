/*
 * Finds or draws a city's task and starts it with the guards stationed there. pendingTask stores
 * what it draws, so the checks here and the later settlement work with the same figures.
 * startAutoTask makes all its checks before it sets a team or takes strength.
 */
#include "rules/Tasks.h"

#include <algorithm>

#include "rules/Guards.h"
#include "rules/Recruits.h"
#include "rules/Team.h"
#include "shell/Random.h"
#include "shell/TeamLimits.h"
#include "shell/store/Cities.h"
#include "shell/store/Database.h"

namespace rules {
namespace {

using store::Guard;

int drawFrom(store::Range range) {
    return game::random(range.least, range.most);
}

int abilityOf(const std::vector<Guard>& guards) {
    int sum = 0;
    // Guards beyond the largest team add nothing, so the order of the list matters.
    for (int i = 0; i < game::LargestTeam && i < std::ssize(guards); ++i) sum += guardAbility(guards[i]);
    return sum;
}

bool isExhausted(const Guard& guard) {
    return guard.strength <= 0;
}

}  // namespace

store::Task pendingTask(int cityId) {
    if (const auto stored = store::task(cityId)) return *stored;
    const store::TaskGrade grade = store::taskGrade(store::city(cityId).grade);
    const store::Task task{drawFrom(grade.minxin), drawFrom(grade.jingyan), grade.grade, drawFrom(grade.recruits),
                           grade.autoAbility};
    store::addTask(cityId, task);
    return task;
}

bool hasRoomForTask(int cityId) {
    return hasRoomForRecruits(pendingTask(cityId).recruits);
}

int stationedAbility(int cityId) {
    return abilityOf(store::stationedGuards(cityId));
}

AutoTask startAutoTask(int cityId) {
    using enum AutoTask::Outcome;
    const int needed = pendingTask(cityId).autoAbility;
    const std::vector<Guard> stationed = store::stationedGuards(cityId);
    if (abilityOf(stationed) < needed) return {TooWeak};
    if (!hasRoomForTask(cityId)) return {NoRoom};

    std::vector<Guard> team = stationed;
    std::erase_if(team, isExhausted);
    if (abilityOf(team) < needed) {
        // All guards together were able enough and the rested ones are not, so at least one is
        // exhausted and the search finds him. With 100 needed and guards of 60 and an exhausted
        // 50, 110 passes, 60 fails and the second is named. Of several, the last in the list is
        // named.
        return {.outcome = Exhausted,
                .exhaustedGuardId = std::find_if(stationed.rbegin(), stationed.rend(), isExhausted)->id};
    }
    // Team and strength change together, so no team is set without having paid.
    store::transaction([&] {
        store::setTeam(cityId, team);
        spendStrength(team);
    });
    return {Started, team};
}

}  // namespace rules
