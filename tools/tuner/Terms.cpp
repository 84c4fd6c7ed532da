#include "tuner/Terms.h"

#include "rules/Upgrades.h"
#include "shell/store/Database.h"
#include "shell/store/Levels.h"

namespace tuner {
namespace {

using game::Upgrade;

Terms termsOf(int level) {
    const auto unbought = [passed = level - 1](Upgrade upgrade) {
        return passed >= rules::firstActiveLevel(upgrade) ? store::upgradeGrade(upgrade, 0)->effect : 0;
    };
    const store::StarScores scores = store::starScores(level);
    return {{.movesBonus = unbought(Upgrade::ExtraMoves),
             .oilGauge = unbought(Upgrade::OilGauge),
             .waterGauge = unbought(Upgrade::WaterGauge),
             .houseBlood = unbought(Upgrade::HouseBlood)},
            scores.star2,
            scores.star3};
}

}  // namespace

std::vector<Terms> termsOfAllLevels() {
    store::openBalance();
    std::vector<Terms> terms;
    for (int level = 1; level <= store::LevelCount; ++level) terms.push_back(termsOf(level));
    store::close();
    return terms;
}

}  // namespace tuner
