/*
 * Reads the skills and the slots that tie them to guards. A slot stores only ids, so the skill's
 * name, grade and brief are joined in at each read.
 */
#include "shell/store/Skills.h"

#include "engine/Texts.h"
#include "shell/store/Sql.h"

namespace store {
namespace {

Skill readSkill(Row row) {
    return {row["id"], row["names"], row["grade"], row["brief"]};
}

}  // namespace

std::string skillName(int id) {
    return engine::text(ConfigTexts, "technicalName" + std::to_string(id));
}

std::vector<Skill> skills() {
    return selectAll(readSkill, "select id, names, grade, brief from guardTechnical order by id asc");
}

std::vector<SkillSlot> skillSlots(int guardId) {
    // Both tables have an `id`, and `Statement` refuses a name that two columns share, hence the
    // alias `slotId`.
    return selectAll(
        [](Row row) {
            return SkillSlot{row["slotId"], readSkill(row)};
        },
        "select b.id, b.names, b.grade, b.brief, a.id as slotId from guardOrTechnical a, guardTechnical b "
        "where a.technicalId = b.id and a.guardId = ? order by a.id",
        guardId);
}

void addSkillSlot(int guardId, int skillId) {
    execute("insert into guardOrTechnical (guardId, technicalId) values (?, ?)", guardId, skillId);
}

// Takes the slot's own row id, not the guard's. The slot keeps its place in the list.
void setSlotSkill(int rowId, int skillId) {
    execute("update guardOrTechnical set technicalId = ? where id = ?", skillId, rowId);
}

}  // namespace store
