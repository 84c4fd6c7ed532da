#pragma once

#include <array>

namespace game {

inline constexpr int LargestTeam = 4;
/// Of one guard.
inline constexpr int MostSkills = 4;

/// Skills come in nine families of three: ids 3k - 2, 3k - 1 and 3k are a family's grades 1, 2 and 3.
inline constexpr int SkillFamilyCount = 9;
inline constexpr int SkillGradeCount = 3;
inline constexpr int SkillCount = SkillFamilyCount * SkillGradeCount;

/// The ids of those who go with a guard; an empty place is 0.
using TeamMates = std::array<int, LargestTeam - 1>;

}  // namespace game
