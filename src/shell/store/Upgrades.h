#pragma once

#include <optional>
#include <vector>

#include "shell/Currency.h"
#include "shell/Upgrade.h"

namespace store {

struct UpgradeGrade {
    int grade = 0;
    int effect = 0;
    game::Money cost;
    int level = 0;  ///< the highest level passed that buying it needs
};

/// Nothing beyond the upgrade's top grade.
std::optional<UpgradeGrade> upgradeGrade(game::Upgrade upgrade, int grade);
int topGrade(game::Upgrade upgrade);

int boughtGrade(game::Upgrade upgrade);
void raiseBoughtGrade(game::Upgrade upgrade);

/// How many grades above the bought one a player at that level may buy.
int countOpenGrades(game::Upgrade upgrade, int highestLevel);
/// How many upgrades have such a grade.
int countOpenUpgrades(int highestLevel);

struct UnlockedGrade {
    game::Upgrade upgrade;
    int grade;
};

/// For each upgrade that has one, the highest grade that needs exactly this level.
std::vector<UnlockedGrade> gradesUnlockedAt(int level);

}  // namespace store
