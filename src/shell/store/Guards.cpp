/*
 * Stores the guards, their grades and types, and the team sent out on a task or battle. A guard is
 * a fixed row of `guard`: `isNot` = 1 marks it as owned, `isLock` = 1 as locked, and with both at
 * 0 it is free. Recruiting takes an id from `freeGuardRows` and fills that row; `clearGuardRow`
 * empties it for reuse. The team is kept apart in `tasksGuard`, which refers to guards by id and
 * is joined with their rows when read.
 */
#include "shell/store/Guards.h"

#include <fmt/format.h>

#include "shell/TeamLimits.h"
#include "shell/store/Database.h"
#include "shell/store/Sql.h"

namespace store {
namespace {

const std::string SelectGuard =
    "select a.id, a.types, a.name, a.grade, a.experience, a.ability, a.cost, a.strength, a.cityId, a.isNot, a.isLock "
    "from guard a ";
// Already contains a `where`, so additions begin with `and`, `order by` or `group by`, while those
// to `SelectGuard` bring their own `where`. The alias `a` tells the guard's id from the id of the
// team row.
const std::string SelectTeam = SelectGuard + ", tasksGuard b where a.id = b.guardId ";

Guard readGuard(Row row) {
    return {row["id"],   row["types"],    row["name"],   row["grade"], row["experience"], row["ability"],
            row["cost"], row["strength"], row["cityId"], row["isNot"], row["isLock"]};
}

/// The grade table has three columns per type, which begin with the type's letter: a to f.
std::optional<GuardGrade> selectGrade(int type, std::string_view condition, int value) {
    // The type becomes part of a column name, which can't be bound as a value, so it has to be in
    // range before the SQL is built.
    if (type < 1 || type > GuardTypeCount) return std::nullopt;
    const auto read = [](Row row) { return GuardGrade{row["id"], row["needed"], row["ability"], row["cost"]}; };
    // Type 2 reads bExperience, bAbility and bCost. The shared names `needed`, `ability` and
    // `cost` let one reader and one condition serve all types. With the highest id first,
    // `selectFirst` picks the highest grade that meets the condition.
    const std::string sql = fmt::format(
        "select id, {0}Experience as needed, {0}Ability as ability, {0}Cost as cost from guardGrade where {1} "
        "order by id desc",
        static_cast<char>('a' + type - 1), condition);
    return selectFirst(read, sql, value);
}

}  // namespace

Guard guard(int id) {
    return selectOne(readGuard, SelectGuard + "where id = ?", id);
}

// `and` binds tighter than `or`, so locked rows are listed whatever their `isRaw`. Stationed
// guards come first, since `cityId` is 0 for the others.
std::vector<Guard> listedGuards() {
    return selectAll(readGuard, SelectGuard +
                                    "where isRaw = 0 and isNot = 1 or isLock = 1 "
                                    "order by cityId desc, isNot desc, isLock asc");
}

std::vector<Guard> restedGuards() {
    return selectAll(readGuard, SelectGuard + "where isNot = 1 and strength > 0 order by cityId asc");
}

std::vector<Guard> guardsByCost() {
    return selectAll(readGuard, SelectGuard + "where isNot = 1 order by cost desc");
}

std::vector<Guard> stationedGuards(int cityId) {
    return selectAll(readGuard, SelectGuard + "where isNot = 1 and cityId = ? order by id desc", cityId);
}

std::vector<int> freeGuardRows() {
    return selectAll(readNumber, "select id from guard where isNot = 0 and isLock = 0 order by id asc");
}

// Includes free and locked rows on purpose: the host addresses guards by id less one, and leaving
// a row out would shift the strengths of those after it.
std::vector<int> guardStrengths() {
    return selectAll(readNumber, "select strength from guard order by id asc");
}

// Ability and cost aren't written and keep what the row holds, which is 0 for both after
// `clearGuardRow`. The row isn't checked for being free.
void fillGuardRow(int id, int type, int strength, const std::string& picture, const std::string& name) {
    execute(
        "update guard set experience = 1000, grade = 1, types = ?, strength = ?, technicalAbility = 0, cityId = 0, "
        "picUrl = ?, isNot = 1, name = ? where id = ?",
        type, strength, picture, name, id);
}

// The row, its entries in `guardOrTechnical` and its place in the team go together or not at all.
// A team entry left behind would still join with the emptied row and list a guard without a type.
// `isLock` stays, so an unlocked row is free again.
void clearGuardRow(int id) {
    transaction([id] {
        execute(
            "update guard set ability = 0, experience = 0, grade = 0, types = 0, cost = 0, strength = 0, "
            "technicalAbility = 0, cityId = 0, picUrl = '', isNot = 0, isTask = 0, name = '' where id = ?",
            id);
        execute("delete from guardOrTechnical where guardId = ?", id);
        removeFromTeam(id);
    });
}

void unlockGuardRow(int id) {
    execute("update guard set isLock = 0 where id = ?", id);
}

void setGuardOwned(int id) {
    execute("update guard set isNot = 1 where id = ?", id);
}

void setGuardCity(int id, int cityId) {
    execute("update guard set cityId = ? where id = ?", cityId, id);
}

void setGuardGrade(int id, int grade) {
    execute("update guard set grade = ? where id = ?", grade, id);
}

void setGuardStrength(int id, int strength) {
    execute("update guard set strength = ? where id = ?", strength, id);
}

// The condition stops the strength at 0; a further call changes nothing.
void takeGuardStrength(int id) {
    execute("update guard set strength = strength - 1 where id = ? and strength > 0", id);
}

// Leaves the grade alone. `guardGradeReached` tells which grade the new total allows, and
// `setGuardGrade` stores it.
void addGuardExperience(int id, int experience) {
    execute("update guard set experience = experience + ? where id = ?", experience, id);
}

void addGuardAbility(int id, int ability) {
    execute("update guard set ability = ability + ? where id = ?", ability, id);
}

std::optional<GuardGrade> guardGrade(int type, int grade) {
    return selectGrade(type, "id = ?", grade);
}

// If grades 1 to 3 needed 0, 1500 and 4000, an experience of 2000 would match grades 1 and 2, and
// 2 is returned. Empty when even the lowest grade needs more, or for an unknown type.
std::optional<GuardGrade> guardGradeReached(int type, int experience) {
    return selectGrade(type, "needed <= ?", experience);
}

GuardType guardType(int type) {
    const auto read = [](Row row) {
        return GuardType{row["hRow"], row["iRow"],
                         std::array<double, game::SkillGradeCount>{row["jRow"], row["kRow"], row["lRow"]}};
    };
    return selectOne(read, "select hRow, iRow, jRow, kRow, lRow from guardType where id = ?", type);
}

// Uses the task grade as a column position: 0 is the id, so grade 1 reads `bRow` and grade 6
// `gRow`. Grades outside 1 to 6 have no odds here. The result holds one value per guard type, in
// id order.
std::vector<double> recruitOdds(int taskGrade) {
    return selectAll([taskGrade](Row row) -> double { return row[taskGrade]; },
                     "select id, bRow, cRow, dRow, eRow, fRow, gRow from guardType order by id asc");
}

std::vector<Guard> team() {
    return selectAll(readGuard, SelectTeam + "order by b.id");
}

// Grouping yields each guard once, even if several team rows name it. `team` follows the order of
// the team rows instead.
std::vector<Guard> teamById() {
    return selectAll(readGuard, SelectTeam + "group by a.id");
}

std::vector<Guard> teamSentTo(int targetId) {
    return selectAll(readGuard, SelectTeam + "and taskId = ? order by b.id", targetId);
}

// Deletes the whole table, not just the rows of `targetId`, so a new team replaces a team sent
// anywhere else. The transaction brings the old team back if an insert fails.
void setTeam(int targetId, const std::vector<Guard>& guards) {
    transaction([&] {
        execute("delete from tasksGuard");
        for (const Guard& member : guards) addToTeam(targetId, member.id);
    });
}

void addToTeam(int targetId, int guardId) {
    execute("insert into tasksGuard(taskId, guardId)values(?, ?)", targetId, guardId);
}

void removeFromTeam(int guardId) {
    execute("delete from tasksGuard where guardId = ?", guardId);
}

}  // namespace store
