#pragma once

#include "flow/SuccessDialog.h"
#include "rules/Settlement.h"

namespace game {

/// The result of a city task: what the team and the city have earned, and who has joined.
class TaskSuccess : public SuccessDialog {
public:
    TaskSuccess(SuccessDialogDelegate& delegate, TaskWin win, std::function<void()> onConfirm);

private:
    void ruanTask2(const TaskWin& win);
    void showCityRewards(const rules::TaskSettlement& settlement);
    void showRecruits(const std::vector<store::Guard>& recruits);
    void showGradeRises(std::vector<rules::GuardReward> team);

    Ref<Node> teamInset_;
    Ref<Node> recruitInset_;
    Ref<Sprite> recruitsTitle_;
    Ref<MenuItem> confirm_;
};

}  // namespace game
