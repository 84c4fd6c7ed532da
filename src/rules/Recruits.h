#pragma once

#include <optional>

#include "shell/store/Guards.h"

/// New guards. Each takes the first unlocked free row, but never the one that the running tutorial keeps for its
/// gift; without such a row nothing is written and nobody is returned.
namespace rules {

bool hasRoomForRecruits(int count);

enum class RecruitSource { Task, Probe };

/// A guard of this type with a random name and random skills, at full strength.
std::optional<store::Guard> recruit(int type, RecruitSource source);

/// The type of a guard who joins after a task of this grade.
int getGuardType(int taskGrade);

/// The plain guard with whom the tutorial introduces the team.
void recruitFirstGuard();

}  // namespace rules
