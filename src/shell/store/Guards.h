#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "shell/TeamLimits.h"

namespace store {

inline constexpr int GuardTypeCount = 6;
/// The row that a new save fills with the guard whom the tutorial gives away at its end.
inline constexpr int GiftGuardId = 13;

/// One of the 35 guard rows: an owned guard, a free place or a locked one.
struct Guard {
    int id = 0;
    int type = 0;  ///< 1 to 6, which is also the number of his portrait
    std::string name;
    int grade = 0;
    int experience = 0;
    int ability = 0;  ///< earned by re-rolls; `rules::guardAbility` adds the grade's
    int cost = 0;     ///< `rules::salePrice` adds the grade's
    int strength = 0;
    int cityId = 0;  ///< where he is stationed, or 0
    bool owned = false;
    bool locked = false;
};

Guard guard(int id);
/// The guard screen's list: stationed guards, the other owned ones, then the locked rows.
std::vector<Guard> listedGuards();
/// Owned guards with strength, those without a station first.
std::vector<Guard> restedGuards();
/// Owned guards, dearest first.
std::vector<Guard> guardsByCost();
/// The guards of a city, in the order of its slots.
std::vector<Guard> stationedGuards(int cityId);
/// The ids of the unlocked rows without a guard, ascending.
std::vector<int> freeGuardRows();
/// The strength in every row, by id.
std::vector<int> guardStrengths();

/// Puts a guard of grade 1 into a free row.
void fillGuardRow(int id, int type, int strength, const std::string& picture, const std::string& name);
/// Frees a row, with the guard's skills and his place in the team.
void clearGuardRow(int id);
void unlockGuardRow(int id);
void setGuardOwned(int id);
void setGuardCity(int id, int cityId);
void setGuardGrade(int id, int grade);
void setGuardStrength(int id, int strength);
void takeGuardStrength(int id);
void addGuardExperience(int id, int experience);
void addGuardAbility(int id, int ability);

/// What a grade means for one type of guard.
struct GuardGrade {
    int grade = 0;
    int experience = 0;  ///< needed to reach it
    int ability = 0;
    int cost = 0;
};

/// Nothing for an unknown type or beyond the top grade.
std::optional<GuardGrade> guardGrade(int type, int grade);
/// The highest grade that this much experience reaches, if any.
std::optional<GuardGrade> guardGradeReached(int type, int experience);

/// How a new guard of one type starts out.
struct GuardType {
    int strength = 0;
    int skillCount = 0;
    std::array<double, game::SkillGradeCount> skillGradeOdds{};
};

GuardType guardType(int type);
/// For the types in order, the odds that a task of this grade recruits one.
std::vector<double> recruitOdds(int taskGrade);

/// The team of the game being played, in the order in which its guards joined. The save holds one team at a time.
std::vector<Guard> team();
/// The same team by ascending id, as it stands below the board.
std::vector<Guard> teamById();
/// The team, if it was sent to that level, city or position.
std::vector<Guard> teamSentTo(int targetId);
void setTeam(int targetId, const std::vector<Guard>& guards);
void addToTeam(int targetId, int guardId);
void removeFromTeam(int guardId);

}  // namespace store
