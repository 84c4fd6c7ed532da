#pragma once

#include <optional>
#include <vector>

#include "shell/store/Upgrades.h"

namespace rules {

/// The highest level passed from which an upgrade's effect counts.
int firstActiveLevel(game::Upgrade upgrade);
/// Whether the highest level passed has reached that level.
bool isInPlay(game::Upgrade upgrade);

/// The upgrade's effect on a game, or 0 while the player has not reached the level that brings it into play: the
/// gauges, extra moves, house blood and team limit each have one.
int activeEffect(game::Upgrade upgrade);

/// What an upgrade's page shows.
struct UpgradeState {
    store::UpgradeGrade current;
    std::optional<store::UpgradeGrade> next;  ///< nothing at the top grade
    int topGrade = 0;
    int openGrades = 0;  ///< further grades that the highest level passed allows
};

UpgradeState upgradeState(game::Upgrade upgrade);

enum class UpgradeTerms {
    FullPrice,
    Discounted,  ///< the offer: all the gold, and `discounted` diamonds
    Free,        ///< the tutorial's gift
};

/// 80%, rounded down.
constexpr int discounted(int diamonds) {
    return diamonds * 4 / 5;
}

struct UpgradePurchase {
    /// Refusals are tested in this order.
    enum class Outcome { Bought, TopGrade, LevelTooLow, TooFewDiamonds, TooLittleGold };

    Outcome outcome;
    game::Money paid{};
};

/// Buys the next grade and publishes its effect, to the Java side too, and recounts the upgrades badge. A refusal for
/// diamonds is counted towards the discount (`GlobalSchedule::isNotesUpdate`).
[[nodiscard]] UpgradePurchase buyUpgrade(game::Upgrade upgrade, UpgradeTerms terms = UpgradeTerms::FullPrice);

/// The lines of the upgrade notice after this level: the grades that it unlocks above those owned at launch.
std::vector<store::UnlockedGrade> newlyUnlockedGrades(int level);

/// Brings the upgrades badge, `GlobalSchedule::updateGradeNum`, up to date.
void recountOpenUpgrades();

}  // namespace rules
