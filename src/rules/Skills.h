#pragma once

#include <array>
#include <span>
#include <vector>

#include "shell/Currency.h"
#include "shell/TeamLimits.h"

/// Drawing a guard's skills. `store::skillSlots` reads them.
namespace rules {

/// The hammer gift of grade 1: what a draw falls back on.
inline constexpr int BasicSkill = 1;

/// A skill of any family, whose grade is drawn with the weights of grades 1, 2 and 3.
int getRandTeach(std::span<const int> gradeWeights);

/// The skills of a new guard of this type.
std::vector<int> drawSkills(int guardType);

/// For each slot in order, whether a re-roll keeps its skill.
using SkillLocks = std::array<bool, game::MostSkills>;

game::Price rerollPrice(const SkillLocks& locks);

enum class Reroll { Done, AllLocked, TooLittleGold };

/// For `rerollPrice`, draws a new skill for each unlocked slot, and raises the guard's ability by the grades of the
/// skills that he ends up with.
[[nodiscard]] Reroll rerollSkills(int guardId, const SkillLocks& locks);

/// The tutorial's re-roll: free, without a gain in ability, and with a set skill for the first slot.
void rerollSkillsAsLesson(int guardId, const SkillLocks& locks, int firstSkill);

}  // namespace rules
