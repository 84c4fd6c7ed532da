#include "flow/SuccessDialog.h"

#include "flow/result/BattleSuccess.h"
#include "flow/result/LevelSuccess.h"
#include "flow/result/TaskSuccess.h"
#include "shell/Random.h"

namespace game {
namespace {

constexpr double InsetCorner = 24;

}  // namespace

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

Ref<Node> SuccessDialog::addInset(double top, double bottom) {
    const Size size(panel_->contentSize().width * 0.87, panel_->contentSize().height * (top - bottom));
    return add(stretched(art::Inset, size, InsetCorner)
                   .scale(screen.artScale)
                   .anchor(anchor::Top)
                   .at(panel_->point(0.5, top)));
}

}  // namespace game
