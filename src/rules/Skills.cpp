/*
 * Draws skills for new guards and re-rolls those of existing ones. getRandTeach packs family and
 * grade into one skill id, and drawOtherThan repeats the draw to avoid skills the guard already
 * has. The paid re-roll takes the gold, redraws and adds ability in one transaction; the lesson
 * shares the redrawing but skips price and ability.
 */
#include "rules/Skills.h"

#include <algorithm>

#include "rules/Odds.h"
#include "rules/Wallet.h"
#include "shell/Random.h"
#include "shell/TeamLimits.h"
#include "shell/store/Database.h"
#include "shell/store/Guards.h"
#include "shell/store/Skills.h"

namespace rules {
namespace {

using store::SkillSlot;

constexpr int MostDraws = 40;
constexpr int RerollPriceStep = 400;
// Weights of grades 1, 2 and 3. They add up to 99999, so grade 3 has a share of about 0.8%.
constexpr std::array RerollGradeWeights{79999, 19200, 800};
constexpr std::array AbilityBySkillGrade{200, 500, 1500};

bool contains(const std::vector<int>& skills, int skill) {
    return std::ranges::find(skills, skill) != skills.end();
}

/// Draws until the skill is none of those taken. The last try stands, whatever it is.
int drawOtherThan(const std::vector<int>& taken, std::span<const int> gradeWeights) {
    int skill = getRandTeach(gradeWeights);
    // The limit of 40 draws, the first included, ends the loop even when the weights leave nothing
    // but taken skills. Callers must therefore expect a duplicate.
    for (int draws = 1; draws < MostDraws && contains(taken, skill); ++draws) skill = getRandTeach(gradeWeights);
    return skill;
}

std::vector<SkillSlot> slotsOf(int guardId) {
    std::vector<SkillSlot> slots = store::skillSlots(guardId);
    // Keeps every slot index within SkillLocks, which has MostSkills entries.
    slots.resize(std::min<std::size_t>(slots.size(), game::MostSkills));
    return slots;
}

// Works on its own copy and updates it slot by slot, so later slots also avoid the skills just
// drawn. A slot's own old skill is not excluded and may come up again.
void redrawUnlocked(std::vector<SkillSlot> slots, const SkillLocks& locks) {
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (locks[index]) continue;
        std::vector<int> others;
        for (const SkillSlot& other : slots) {
            if (other.rowId != slots[index].rowId) others.push_back(other.skill.id);
        }
        slots[index].skill.id = drawOtherThan(others, RerollGradeWeights);
        store::setSlotSkill(slots[index].rowId, slots[index].skill.id);
    }
}

int abilityBonus(const std::vector<SkillSlot>& slots) {
    int bonus = 0;
    for (const SkillSlot& slot : slots) bonus += AbilityBySkillGrade.at(slot.skill.grade - 1);
    return bonus;
}

}  // namespace

int getRandTeach(std::span<const int> gradeWeights) {
    const auto grade = drawWeighted(gradeWeights);
    if (!grade) return BasicSkill;
    // Ids run family by family from 1. With three grades, family 2 and grade 3 give 3 * 1 + 3 = 6.
    return game::SkillGradeCount * (game::random(1, game::SkillFamilyCount) - 1) + *grade;
}

std::vector<int> drawSkills(int guardType) {
    const store::GuardType type = store::guardType(guardType);
    const std::vector<int> gradeWeights = weightsOf(type.skillGradeOdds);
    std::vector<int> skills;
    while (std::ssize(skills) < std::min(type.skillCount, game::MostSkills)) {
        const int skill = drawOtherThan(skills, gradeWeights);
        // A duplicate left after the last try becomes the basic skill, which may itself repeat.
        skills.push_back(contains(skills, skill) ? BasicSkill : skill);
    }
    return skills;
}

game::Price rerollPrice(const SkillLocks& locks) {
    // Two locks cost 400 * 3 = 1200 gold.
    return gold(RerollPriceStep * (1 + static_cast<int>(std::ranges::count(locks, true))));
}

Reroll rerollSkills(int guardId, const SkillLocks& locks) {
    const std::vector<SkillSlot> slots = slotsOf(guardId);
    // Refused before any gold is taken. A guard without slots ends here too, since 0 >= 0.
    if (std::ranges::count(locks, true) >= std::ssize(slots)) return Reroll::AllLocked;
    return store::transaction([&] {
        if (!spend(rerollPrice(locks))) return Reroll::TooLittleGold;
        redrawUnlocked(slots, locks);
        // The slots are read again because redrawUnlocked changed only ids in its copy, not
        // grades. Locked skills count as well: grades 1 and 3 add 200 + 1500 = 1700.
        store::addGuardAbility(guardId, abilityBonus(slotsOf(guardId)));
        return Reroll::Done;
    });
}

void rerollSkillsAsLesson(int guardId, const SkillLocks& locks, int firstSkill) {
    store::transaction([&] {
        const std::vector<SkillSlot> slots = slotsOf(guardId);
        if (!slots.empty() && !locks.front()) store::setSlotSkill(slots.front().rowId, firstSkill);
        SkillLocks kept = locks;
        // Locking the first slot protects the set skill from the redraw, or the old one if the
        // player had locked it.
        kept.front() = true;
        redrawUnlocked(slotsOf(guardId), kept);
    });
}

}  // namespace rules
