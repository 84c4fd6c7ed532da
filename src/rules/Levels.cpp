#include "rules/Levels.h"

#include "rules/Prices.h"
#include "shell/GlobalSchedule.h"
#include "shell/bridge/DataSynchroniz.h"
#include "shell/bridge/networkUtil.h"
#include "shell/store/Database.h"
#include "shell/store/Gifts.h"
#include "shell/store/Levels.h"

namespace rules {
namespace {

using game::GlobalSchedule;

constexpr int SkippedScore = 100;

void markPassed(const LevelResult& result) {
    store::setLevelPassed(result.level, result.score, result.medal, result.stars);
    if (result.level <= GlobalSchedule::highestLevelPassed()) return;
    GlobalSchedule::setHighestLevelPassed(result.level);
    game::networkUtil::loginGrade();
    if (GlobalSchedule::giftsNum2 == 0 && result.level % store::LevelsPerGift == 0) {
        GlobalSchedule::giftsNum2 = 1;
        ++GlobalSchedule::giftsNum;
    }
}

}  // namespace

void recordWin(const LevelResult& result) {
    markPassed(result);
    game::DataSynchroniz::updateUlalArray7(GlobalSchedule::highestLevelPassed());
}

bool payToPass(const LevelResult& result) {
    return store::transaction([&] {
        if (!spend(getDiamond(result.level))) return false;
        markPassed(result);
        return true;
    });
}

bool payToSkip(int level) {
    return payToPass({.level = level, .score = SkippedScore});
}

}  // namespace rules
