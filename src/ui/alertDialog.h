#pragma once

#include "ui/BaseDialog.h"
#include "ui/Delegates.h"

namespace game {

/// What the message dialog asks or tells, with the first and second value that it takes and what confirming calls.
enum class Alert {
    GoldMissing = 2,      ///< (gold): `runBuyExperienceDialog`
    DiamondsMissing = 3,  ///< (diamonds): `runBuyDialog`
    NoGoodwill = 5,
    UnlockCitySlot = 6,    ///< (slot): `openLockConfirm`
    DismissGuard = 7,      ///< (gold, guard): `refreshData`
    UnlockGuardPlace = 8,  ///< (guard): `openLockConfirm`
    RestartLevel = 9,      ///< `_resatPauseGame`, or else `continueGame`
    LeaveLevel = 10,       ///< `_backlevel`, or else `continueGame`
    EndCooldown = 11,      ///< (diamonds, city): `confirmBuy`
    RefillStrength = 12,   ///< (diamonds, guard): `confirmBuy`
    GiveUpCity = 13,       ///< (0, city): `backRemoveCity`
    GuardsTooWeak = 14,
    NoRoomForRecruits = 15,  ///< `relaseToGM`
    DiscardFoundCity = 16,   ///< `clearCity`
    FoundCityWaits = 17,
    NoOpenPosition = 18,
    AllPositionsTaken = 19,
    UnlockPosition = 20,    ///< (diamonds in hand, position): `openLockCallBack`, or with too few `openLockBuyCallBack`
    EmptyPosition = 21,     ///< (0, position): `clearCity3`
    PlayCurrentLevel = 22,  ///< (level): `popupWrning`
    GuardExhausted = 26,    ///< (0, guard): `relaseToGM2`
    NoRoomToProbe = 27,     ///< `relaseToGM`
};

/// The game's one yes-or-no dialog. It does nothing itself: the confirmed action is its opener's.
class alertDialog : public BaseDialog {
public:
    /// Of the caption that it shows while the tutorial teaches dismissing a guard. The tutorial's other captions are
    /// named in one table on the floor of the screens around a game.
    static constexpr int DismissalCaption = 94;

    alertDialog(alertDialogDelegate& delegate, Alert alert, int first, int second);

    Alert alert() const { return alert_; }

private:
    void addMessage(const Rect& room);
    void confirmMenuCallback();
    void cancelMenuCallback();

    alertDialogDelegate& delegate_;
    Alert alert_;
    int first_;
    int second_;
};

}  // namespace game
