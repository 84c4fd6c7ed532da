#pragma once

#include "shell/TeamLimits.h"
#include "shell/store/Guards.h"
#include "ui/BaseDialog.h"
#include "ui/Delegates.h"
#include "ui/RowList.h"

namespace game {

/// Lets the player pick one of the guards who have strength left.
class GuardSelectDialog : public BaseDialog {
public:
    /// For a guard slot of a city. The dialog stations the chosen guard, then reports `setPositionGuard`.
    struct Station {
        int cityId;
        int slot;
        int occupantId;  ///< 0 for an empty slot
    };

    /// For a place in the team. The dialog only reports `backSelect`.
    struct TeamSwap {
        int replacedId;
        TeamMates otherIds;
    };

    GuardSelectDialog(GuardSelectDialogDelegate& delegate, const Station& station);
    GuardSelectDialog(GuardSelectDialogDelegate& delegate, const TeamSwap& swap);

private:
    explicit GuardSelectDialog(GuardSelectDialogDelegate& delegate);

    void diaoduMenuCallback(const Station& station, int guardId);
    void menuCallback(const TeamSwap& swap, int guardId);
    void closeCallBack();
    MenuItem& addCandidate(const store::Guard& guard, ButtonArt choice, std::function<void()> onChoose);
    void initRaw(MenuItem& choice);

    GuardSelectDialogDelegate& delegate_;
    Ref<RowList> list_;
    Ref<Label> emptyNote_;
};

}  // namespace game
