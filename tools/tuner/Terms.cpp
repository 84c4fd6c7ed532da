/*
 * Builds the perks and star scores for each level from the store's tables, once for a player who
 * has bought nothing and once for one who has bought every open upgrade.
 */
#include "tuner/Terms.h"

#include "rules/Upgrades.h"
#include "shell/store/Database.h"
#include "shell/store/Levels.h"

namespace tuner {
namespace {

using game::Upgrade;

enum class Bought { Nothing, AllThatIsOpen };

int effectOf(Upgrade upgrade, int passed, Bought bought) {
    if (passed < rules::firstActiveLevel(upgrade)) return 0;
    int grade = 0;
    // Climbs one grade at a time and stops at the first that is not open yet. The top grade is
    // checked first, so no grade beyond it is looked up.
    while (bought == Bought::AllThatIsOpen && grade < store::topGrade(upgrade) &&
           store::upgradeGrade(upgrade, grade + 1)->level <= passed) {
        ++grade;
    }
    return store::upgradeGrade(upgrade, grade)->effect;
}

/// Props are left out, because the bots use none.
board::Perks perksAt(int level, Bought bought) {
    // A player who has just reached level 16 has passed 15.
    const auto effect = [&](Upgrade upgrade) { return effectOf(upgrade, level - 1, bought); };
    return {.movesBonus = effect(Upgrade::ExtraMoves),
            .oilGauge = effect(Upgrade::OilGauge),
            .waterGauge = effect(Upgrade::WaterGauge),
            .houseBlood = effect(Upgrade::HouseBlood)};
}

Terms termsOf(int level) {
    const store::StarScores scores = store::starScores(level);
    return {perksAt(level, Bought::Nothing), perksAt(level, Bought::AllThatIsOpen), scores.star2, scores.star3};
}

}  // namespace

std::vector<Terms> termsOfAllLevels() {
    // The tables are read between opening and closing, and the result holds level n at index n -
    // 1.
    store::openBalance();
    std::vector<Terms> terms;
    for (int level = 1; level <= store::LevelCount; ++level) terms.push_back(termsOf(level));
    store::close();
    return terms;
}

}  // namespace tuner
