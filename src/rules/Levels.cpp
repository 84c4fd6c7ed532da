/*
 * Records passed levels, whether won, paid for or skipped, through one shared routine that stores
 * the result and moves the player's progress on. Paid paths run it within the transaction that
 * takes the diamonds.
 */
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

/// Whether the level is beyond all that were passed before.
bool markPassed(const LevelResult& result) {
    store::setLevelPassed(result.level, result.score, result.medal, result.stars);
    // Replays stop here, so repeating a result can't raise the badge again.
    if (result.level <= GlobalSchedule::highestLevelPassed()) return false;
    GlobalSchedule::setHighestLevelPassed(result.level);
    // `giftsNum2` is already 1 while an earlier level gift waits, so several gifts add one badge
    // point between them.
    if (GlobalSchedule::giftsNum2 == 0 && result.level % store::LevelsPerGift == 0) {
        GlobalSchedule::giftsNum2 = 1;
        ++GlobalSchedule::giftsNum;
    }
    return true;
}

void markPlayed(const LevelResult& result) {
    if (markPassed(result)) game::networkUtil::loginGrade();
}

// `mark` is what separates the two callers: only `markPlayed` calls `loginGrade` for a new highest
// level.
bool payFor(const LevelResult& result, auto mark) {
    return store::transaction([&] {
        if (!spend(getDiamond(result.level))) return false;
        mark(result);
        return true;
    });
}

}  // namespace

void recordWin(const LevelResult& result) {
    markPlayed(result);
    game::DataSynchroniz::updateUlalArray7(GlobalSchedule::highestLevelPassed());
}

bool payToPass(const LevelResult& result) {
    return payFor(result, markPlayed);
}

bool payToSkip(int level) {
    return payFor({.level = level, .score = SkippedScore}, markPassed);
}

}  // namespace rules
