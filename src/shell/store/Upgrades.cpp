/*
 * Compares the grades bought, one column for each upgrade in `configs`, with those on offer, one
 * row for each upgrade and grade in `updateNum`. The enum's value serves both as `types` and as
 * the column's number, so changing it would detach existing saves.
 */
#include "shell/store/Upgrades.h"

#include <fmt/format.h>

#include <algorithm>

#include "shell/store/Sql.h"

namespace store {

using game::Upgrade;

std::optional<UpgradeGrade> upgradeGrade(Upgrade upgrade, int grade) {
    const auto read = [](Row row) {
        return UpgradeGrade{row["aCol"], row["bCol"], game::Money{row["cCol"], row["dCol"]}, row["eCol"]};
    };
    return selectFirst(read, "select aCol, bCol, cCol, dCol, eCol from updateNum where types = ? and aCol = ?", upgrade,
                       grade);
}

int topGrade(Upgrade upgrade) {
    return number("select max(aCol) from updateNum where types = ?", upgrade);
}

int boughtGrade(Upgrade upgrade) {
    return number(fmt::format("select updateType{} from configs where id = 1", static_cast<int>(upgrade)));
}

// Doesn't check the top grade; `upgradeGrade` for the next grade tells whether there is one.
void raiseBoughtGrade(Upgrade upgrade) {
    execute(
        fmt::format("update configs set updateType{0} = updateType{0} + 1 where id = 1", static_cast<int>(upgrade)));
}

int countOpenGrades(Upgrade upgrade, int highestLevel) {
    // With grade 2 bought and grades 3, 4 and 5 needing levels 10, 20 and 30, a player at level 20
    // gets 2.
    return number("select count(*) from updateNum where aCol > ? and eCol <= ? and types = ?", boughtGrade(upgrade),
                  highestLevel, upgrade);
}

int countOpenUpgrades(int highestLevel) {
    const auto isOpen = [=](Upgrade upgrade) { return countOpenGrades(upgrade, highestLevel) > 0; };
    return static_cast<int>(std::ranges::count_if(game::Upgrades, isOpen));
}

std::vector<UnlockedGrade> gradesUnlockedAt(int level) {
    const auto read = [](Row row) {
        // A `Cell` converts to `int` but not to an enum, hence the step in between.
        const int upgrade = row["types"];
        return UnlockedGrade{static_cast<Upgrade>(upgrade), row["grade"]};
    };
    return selectAll(read, "select types, max(aCol) as grade from updateNum where eCol = ? group by types", level);
}

}  // namespace store
