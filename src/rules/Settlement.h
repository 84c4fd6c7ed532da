#pragma once

#include <optional>
#include <vector>

#include "rules/Team.h"

/// What a won battle or a finished task earns. Call each once per result.
namespace rules {

struct GradeRise {
    int oldGrade = 0;
    int newGrade = 0;
    int oldPrice = 0;  ///< the guard's sale price at each
    int newPrice = 0;
};

struct GuardReward {
    store::Guard guard;  ///< as he is now, before the reward
    int experience = 0;
    std::optional<GradeRise> rise{};  ///< only tasks raise grades
    /// What he had before the start took its point. Strength comes back during a game, so it is not simply one more
    /// than he has now.
    int strengthBefore = 0;
};

/// Rewards the team and counts the battle as won for the position that is played as `cityId`.
std::vector<GuardReward> settleBattle(int cityId, int difficulty, const StrengthsAtStart& atStart);

struct TaskSettlement {
    std::vector<GuardReward> team;
    int minxin = 0;   ///< the task's popular feelings, before the city's limit
    int jingyan = 0;  ///< its flourishing, likewise
    std::vector<store::Guard> recruits;
};

/// Rewards the team and the city, recruits and deletes the task. The tutorial's first task brings three set recruits;
/// moving its steps on is left to the caller.
TaskSettlement settleTask(int cityId, int taskGrade, const StrengthsAtStart& atStart);

}  // namespace rules
