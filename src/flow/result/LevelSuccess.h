#pragma once

#include "flow/SuccessDialog.h"
#include "flow/result/ScoreBoard.h"

namespace game {

/// The result of a numbered level: the score, then the notice of new upgrades or an offer, then the ways on.
class LevelSuccess : public SuccessDialog, public UpdateWarningDelegate {
public:
    LevelSuccess(SuccessDialogDelegate& delegate, const LevelWin& win);

    void _backlevelX() override;

private:
    void addButtons();
    void nextLevelCallback();
    void cancelMenuCallback();
    /// What follows the score.
    void setMealLine();
    void runupdateDialog();
    void xinshoulibao();

    bool isFirstUpgradeWaiting() const;
    void pointAtNext();
    void pointAtBack(int caption);

    int level_;
    bool skipResult;
    Ref<MenuItem> next_;  ///< none after the last level
    Ref<MenuItem> back_;
    const ScoreBoard* score_;
};

}  // namespace game
