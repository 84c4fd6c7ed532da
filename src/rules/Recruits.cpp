/*
 * Creates guards by filling a free row of the store. recruit and recruitFirstGuard put a Newcomer
 * together; enlist picks the row, writes the guard with his skills in one transaction and reads
 * him back. hasRoomForRecruits counts the same rows that enlist picks from, so a caller can ask
 * for room first.
 */
#include "rules/Recruits.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/Texts.h"
#include "rules/Odds.h"
#include "rules/Skills.h"
#include "shell/GlobalSchedule.h"
#include "shell/Random.h"
#include "shell/bridge/DataSynchroniz.h"
#include "shell/store/Database.h"
#include "shell/store/Skills.h"

namespace rules {
namespace {

constexpr auto TaskNames = "data/cFont/weapons.xml";
constexpr auto ProbeNames = "data/fonts/city.xml";
constexpr int NameCount = 59;
constexpr int PlainType = 1;
constexpr std::size_t PartsOfALongName = 3;

struct Newcomer {
    int type;
    std::string name;
    std::string picture;
    std::vector<int> skills;
};

std::vector<int> openRows() {
    std::vector<int> rows = store::freeGuardRows();
    if (game::GlobalSchedule::isRawRecruit) std::erase(rows, store::GiftGuardId);
    return rows;
}

std::string nameNumbered(const char* dictionary, int number) {
    return engine::text(dictionary, fmt::format("name{}", number));
}

/// Three different short names, run together into one.
std::string drawLongName() {
    std::vector<int> numbers;
    std::string name;
    // Counts the numbers drawn, not the texts found, so an empty text still uses up a part.
    // Repeats are drawn again, which ends because there are far more names than parts.
    while (numbers.size() < PartsOfALongName) {
        const int number = game::random(1, NameCount);
        if (std::ranges::find(numbers, number) != numbers.end()) continue;
        std::string part = nameNumbered(TaskNames, number);
        // Later parts start in lower case so that the whole reads as one name: "Abc" and "Def"
        // give "Abcdef". The mask keeps the argument in the non-negative range that tolower
        // requires.
        if (!numbers.empty() && !part.empty()) part[0] = static_cast<char>(std::tolower(part[0] & 0xff));
        numbers.push_back(number);
        name += part;
    }
    return name;
}

std::optional<store::Guard> enlist(const Newcomer& newcomer) {
    const std::vector<int> rows = openRows();
    if (rows.empty()) return std::nullopt;
    const int id = rows.front();
    store::transaction([&] {
        store::fillGuardRow(id, newcomer.type, store::guardType(newcomer.type).strength, newcomer.picture,
                            newcomer.name);
        for (const int skill : newcomer.skills) store::addSkillSlot(id, skill);
    });
    // This call takes the row id less one: row 5 is passed as 4.
    game::DataSynchroniz::setGuardStrength(id - 1);
    return store::guard(id);
}

}  // namespace

bool hasRoomForRecruits(int count) {
    return std::ssize(openRows()) >= count;
}

std::optional<store::Guard> recruit(int type, RecruitSource source) {
    const bool probed = source == RecruitSource::Probe;
    // Type 2 gets "knight2_1.png" from a probe and "data_img_04_002.png" from a task.
    return enlist({type, nameNumbered(probed ? ProbeNames : TaskNames, game::random(1, NameCount)),
                   probed ? fmt::format("knight{}_1.png", type) : fmt::format("data_img_04_00{}.png", type),
                   drawSkills(type)});
}

int getGuardType(int taskGrade) {
    // When the weights yield no draw, the guard is a plain one.
    return drawWeighted(weightsOf(store::recruitOdds(taskGrade))).value_or(PlainType);
}

void recruitFirstGuard() {
    // The skill is fixed instead of drawn, so only the name differs from player to player.
    enlist({PlainType, drawLongName(), "", {BasicSkill}});
}

}  // namespace rules
