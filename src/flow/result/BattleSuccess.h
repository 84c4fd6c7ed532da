#pragma once

#include "flow/SuccessDialog.h"

namespace game {

BattleWin settleBattleWin(const PlayDescriptor& game);

/// The result of a battle for a city: what the team has earned, and the way to the next battle or to the take-over.
class BattleSuccess : public SuccessDialog {
public:
    BattleSuccess(SuccessDialogDelegate& delegate, const BattleWin& win);

private:
    void addButtons(int cityId, bool conquered);
    void takeOver(int cityId);

    Ref<MenuItem> onward_;
    Ref<MenuItem> back_;
};

}  // namespace game
