/*
 * Writes guards into the save and reads their skills back. hire fills the row of the given id
 * first, then sets city, grade and experience, and adds the skills last.
 */
#pragma once

#include "shell/GlobalSchedule.h"
#include "shell/store/Guards.h"
#include "shell/store/Skills.h"
#include "shell/store/Sql.h"

namespace support {

// Only the id has to be given: hire({3}) makes guard 3 a Ben of type 1 with skill 1.
struct Hire {
    int id;
    int type = 1;
    int strength = game::GlobalSchedule::fullStrength;
    int cityId = 0;
    int grade = 1;
    std::vector<int> skills{1};
    std::string name = "Ben";
};

/// Puts a guard into the save, with just the experience of the grade.
inline void hire(const Hire& guard) {
    store::clearGuardRow(guard.id);
    store::unlockGuardRow(guard.id);
    store::fillGuardRow(guard.id, guard.type, guard.strength, "", guard.name);
    // The type must have this grade, because the answer of guardGrade is dereferenced.
    store::execute("update guard set cityId = ?, grade = ?, experience = ? where id = ?", guard.cityId, guard.grade,
                   store::guardGrade(guard.type, guard.grade)->experience, guard.id);
    for (const int skill : guard.skills) store::addSkillSlot(guard.id, skill);
}

inline std::vector<int> skillsOf(int guardId) {
    std::vector<int> ids;
    for (const auto& slot : store::skillSlots(guardId)) ids.push_back(slot.skill.id);
    return ids;
}

}  // namespace support
