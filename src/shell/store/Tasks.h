#pragma once

#include <optional>

#include "shell/Random.h"

namespace store {

/// The pending task of a city.
struct Task {
    int minxin = 0;   ///< popular feelings that it earns
    int jingyan = 0;  ///< flourishing that it earns
    int jibie = 0;    ///< its grade
    int recruits = 0;
    int autoAbility = 0;  ///< what the stationed guards need between them to do it without a game
};

std::optional<Task> task(int cityId);
void addTask(int cityId, const Task& task);
void deleteTask(int cityId);

using game::Range;

/// What the tasks of a grade are drawn from.
struct TaskGrade {
    int grade = 1;
    Range minxin;
    Range jingyan;
    Range recruits;
    int autoAbility = 9999999;
};

TaskGrade taskGrade(int grade);
/// The experience that a task or battle of this grade earns a guard of this type.
int experienceReward(int grade, int guardType);

}  // namespace store
