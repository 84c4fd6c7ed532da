#pragma once

#include <vector>

#include "shell/store/Guards.h"
#include "shell/store/Tasks.h"

/// A city's task up to its start; rules/Settlement.h rewards it.
namespace rules {

/// The city's task. One is drawn and stored when it has none.
store::Task pendingTask(int cityId);

/// Whether all the recruits that the city's task brings would find a row.
bool hasRoomForTask(int cityId);

/// The ability of the city's guards together, rested or not.
int stationedAbility(int cityId);

struct AutoTask {
    /// Refusals are tested in this order. `Exhausted` means that the guards would do if all were rested.
    enum class Outcome { Started, TooWeak, NoRoom, Exhausted };

    Outcome outcome;
    std::vector<store::Guard> team{};  ///< who set out, in the order of the city's slots
    int exhaustedGuardId = 0;
};

/// Makes the city's rested guards the team and takes a point of strength from each, if they are able enough.
[[nodiscard]] AutoTask startAutoTask(int cityId);

}  // namespace rules
