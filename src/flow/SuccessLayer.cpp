/*
 * Opens the result of a skipped level as soon as it is built and answers that dialog's buttons:
 * back to the level map, or on to the start dialog of the following level.
 */
#include "flow/SuccessLayer.h"

#include "flow/StartGame.h"
#include "flow/SuccessDialog.h"

namespace game {
namespace {

// Far above the token score below, so neither star limit is met.
constexpr int OutOfReach = 99999999;
constexpr board::Score TokenScore{.removalPoints = 100, .movesBonus = 100};

}  // namespace

SuccessLayer::SuccessLayer(int level) : skippedLevel(level) {
    initBg();
    const LevelWin skip{.level = level, .star2 = OutOfReach, .star3 = OutOfReach, .score = TokenScore, .skipped = true};
    open(SuccessDialog::ofLevel(*this, skip), entrance::QuickDark);
}

void SuccessLayer::toBack() {
    goTo(ScreenId::LevelMap);
}

void SuccessLayer::toNext() {
    open(make<StartGame>(*this, PlayDescriptor{.targetId = skippedLevel + 1, .backToMap = true}), entrance::QuickDark);
}

}  // namespace game
