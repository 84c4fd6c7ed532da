/*
 * Sells upgrade grades, which the highest level passed unlocks, and tells which effects count in
 * play. The store holds the bought grades, while publish puts the new effect into GlobalSchedule
 * and recounts the badge. buyUpgrade goes through its refusals before money or grades change, then
 * pays, raises the grade and publishes in one transaction.
 */
#include "rules/Upgrades.h"

#include "rules/Wallet.h"
#include "shell/GlobalSchedule.h"
#include "shell/bridge/DataSynchroniz.h"
#include "shell/store/Database.h"

namespace rules {
namespace {

using game::GlobalSchedule;
using game::Money;
using game::Upgrade;

Money costOf(const store::UpgradeGrade& grade, UpgradeTerms terms) {
    if (terms == UpgradeTerms::Free) return {};
    // Only diamonds get cheaper: 100 gold and 33 diamonds become 100 and 26.
    return {grade.cost.gold, terms == UpgradeTerms::Discounted ? discounted(grade.cost.diamonds) : grade.cost.diamonds};
}

void publish(Upgrade upgrade, int effect) {
    GlobalSchedule::globalUpArray[indexOf(upgrade)] = effect;
    if (upgrade == Upgrade::LevyTime) game::DataSynchroniz::updateZhengshouTime(effect);
    recountOpenUpgrades();
}

}  // namespace

int firstActiveLevel(Upgrade upgrade) {
    switch (upgrade) {
        case Upgrade::WaterGauge: return 12;
        case Upgrade::ExtraMoves: return 15;
        case Upgrade::HouseBlood: return 21;
        case Upgrade::OilGauge: return 25;
        case Upgrade::TeamLimit: return 33;
        // The other upgrades need no level to take effect.
        default: return 0;
    }
}

bool isInPlay(Upgrade upgrade) {
    return GlobalSchedule::highestLevelPassed() >= firstActiveLevel(upgrade);
}

int activeEffect(Upgrade upgrade) {
    return isInPlay(upgrade) ? GlobalSchedule::upgradeEffect(upgrade) : 0;
}

UpgradeState upgradeState(Upgrade upgrade) {
    const int grade = store::boughtGrade(upgrade);
    // A bought grade without an entry of its own shows as an empty one.
    return {store::upgradeGrade(upgrade, grade).value_or(store::UpgradeGrade{}),
            store::upgradeGrade(upgrade, grade + 1), store::topGrade(upgrade),
            store::countOpenGrades(upgrade, GlobalSchedule::highestLevelPassed())};
}

UpgradePurchase buyUpgrade(Upgrade upgrade, UpgradeTerms terms) {
    using enum UpgradePurchase::Outcome;
    const int grade = store::boughtGrade(upgrade);
    const auto next = store::upgradeGrade(upgrade, grade + 1);
    // No entry for the following grade means that the top is reached.
    if (!next) return {TopGrade};
    if (GlobalSchedule::highestLevelPassed() < next->level) return {LevelTooLow};
    const Money cost = costOf(*next, terms);
    // Tested apart from the gold, so that this refusal can be noted and told from the other.
    if (!canAfford(diamonds(cost.diamonds))) {
        GlobalSchedule::writeNotes(game::Note::UpgradeRefused, static_cast<int>(upgrade), grade);
        return {TooFewDiamonds};
    }
    return store::transaction([&]() -> UpgradePurchase {
        // The diamonds were found sufficient above, so a failure here means gold.
        if (!spend(cost)) return {TooLittleGold};
        // Has to precede publish, whose recount reads the bought grades from the store.
        store::raiseBoughtGrade(upgrade);
        publish(upgrade, next->effect);
        return {Bought, cost};
    });
}

std::vector<store::UnlockedGrade> newlyUnlockedGrades(int level) {
    auto unlocked = store::gradesUnlockedAt(level);
    std::erase_if(unlocked, [](const store::UnlockedGrade& line) {
        // Keeps only what is new to the player: with grade 2 owned, a line for grade 2 is dropped
        // and one for grade 3 stays.
        return line.grade <= GlobalSchedule::globalUpArray2.at(indexOf(line.upgrade));
    });
    return unlocked;
}

void recountOpenUpgrades() {
    GlobalSchedule::updateGradeNum = store::countOpenUpgrades(GlobalSchedule::highestLevelPassed());
}

}  // namespace rules
