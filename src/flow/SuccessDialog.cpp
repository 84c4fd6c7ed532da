/*
 * Picks and builds the result dialog that fits a win, and settles a city win before it is shown.
 * settleCityWin chooses by start mode which alternative of the variant it returns; ofCityPlay then
 * looks at the alternative alone. Both routes to a task's result build the same dialog and differ
 * in the callback that leaves it.
 */
#include "flow/SuccessDialog.h"

#include "flow/result/BattleSuccess.h"
#include "flow/result/LevelSuccess.h"
#include "flow/result/TaskSuccess.h"
#include "shell/Random.h"

namespace game {

Ref<SuccessDialog> SuccessDialog::ofLevel(SuccessDialogDelegate& delegate, const LevelWin& win) {
    return make<LevelSuccess>(delegate, win);
}

CityWin settleCityWin(const PlayDescriptor& game) {
    if (game.startMode == StartMode::Battle) return settleBattleWin(game);
    return settleTaskWin(game.targetId, game.difficulty, game.strengthAtStart);
}

Ref<SuccessDialog> SuccessDialog::ofCityPlay(SuccessDialogDelegate& delegate, CityWin win) {
    if (auto* battle = std::get_if<BattleWin>(&win)) return make<BattleSuccess>(delegate, *battle);
    return make<TaskSuccess>(delegate, std::get<TaskWin>(std::move(win)), [&delegate] { delegate._backlevel(); });
}

Ref<SuccessDialog> SuccessDialog::ofAutoTask(SuccessDialogDelegate& delegate, TaskWin win) {
    // Read before the next line moves win away, since the order in which arguments are evaluated
    // isn't fixed.
    const int cityId = win.cityId;
    return make<TaskSuccess>(delegate, std::move(win), [&delegate, cityId] { delegate.updateTaskBack(cityId); });
}

SuccessDialog::SuccessDialog(SuccessDialogDelegate& delegate)
    : ShoppingDialog(delegate), delegate_(delegate), panel_(add(picture(art::TallPanel).at(screen.centre))) {
    panel_->setPosition(panel_->point(0.5, 0.43));
    seedRandomFromClock();
}

void SuccessDialog::addCityTitle() {
    add(picture(art::WellDone).at(panel_->point(0.5, 1.02)));
}

}  // namespace game
