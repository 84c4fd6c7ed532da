#include "flow/SuccessDialog.h"

#include "flow/result/BattleSuccess.h"
#include "flow/result/LevelSuccess.h"
#include "flow/result/TaskSuccess.h"
#include "shell/Random.h"

namespace game {

Ref<SuccessDialog> SuccessDialog::ofLevel(SuccessDialogDelegate& delegate, const LevelWin& win) {
    return make<LevelSuccess>(delegate, win);
}

Ref<SuccessDialog> SuccessDialog::ofCityPlay(SuccessDialogDelegate& delegate, const PlayDescriptor& game) {
    if (game.startMode == StartMode::Battle) return make<BattleSuccess>(delegate, game);
    return make<TaskSuccess>(delegate, game.targetId, game.difficulty, [&delegate] { delegate._backlevel(); });
}

Ref<SuccessDialog> SuccessDialog::ofAutoTask(SuccessDialogDelegate& delegate, int cityId, int taskGrade) {
    return make<TaskSuccess>(delegate, cityId, taskGrade, [&delegate, cityId] { delegate.updateTaskBack(cityId); });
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
