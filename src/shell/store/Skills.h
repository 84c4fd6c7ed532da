#pragma once

#include <string>
#include <vector>

namespace store {

/// Skills come in nine families of three: ids 3k - 2, 3k - 1 and 3k are a family's grades 1, 2 and 3.
inline constexpr int SkillFamilyCount = 9;
inline constexpr int SkillGradeCount = 3;

struct Skill {
    int id = 0;
    std::string name;
    int grade = 0;
    std::string brief;
};

/// All 27, by id.
std::vector<Skill> skills();

/// One of the up to four skills of a guard.
struct SkillSlot {
    int rowId = 0;
    Skill skill;
};

/// In the order in which the guard got them.
std::vector<SkillSlot> skillSlots(int guardId);
void addSkillSlot(int guardId, int skillId);
void setSlotSkill(int rowId, int skillId);

}  // namespace store
