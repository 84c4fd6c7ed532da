#pragma once

#include <string>
#include <vector>

namespace store {

/// The dictionary that names the skills, and the tutorial's guard.
inline constexpr auto ConfigTexts = "data/fonts/config.xml";
std::string skillName(int id);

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
