#pragma once

#include "shell/Currency.h"

// How dialogs report to whoever opened them. An opener is its dialog's parent, so it outlives the dialog.
namespace game {

/// What every opener of a dialog that deals in money is told. The wallet has changed already; these only show it.
class CurrencyDelegate {
public:
    virtual ~CurrencyDelegate() = default;

    virtual void updateMoneyOrExperienceOrDiamond(Currency, int /*delta*/) {}
    /// Diamonds were exchanged for gold.
    void updateExperienceOrDiamond(int diamonds, int gold) { showChange({gold, -diamonds}); }
    void showChange(Money change) {
        updateMoneyOrExperienceOrDiamond(Currency::Gold, change.gold);
        updateMoneyOrExperienceOrDiamond(Currency::Diamonds, change.diamonds);
    }
};

/// The confirmed actions of the message dialog; see `Alert` for which calls which.
class alertDialogDelegate {
public:
    virtual ~alertDialogDelegate() = default;

    virtual void runBuyDialog() {}
    virtual void runBuyExperienceDialog() {}
    virtual void openLockConfirm(int /*id*/) {}
    virtual void refreshData(int /*guardId*/, int /*gold*/) {}
    virtual void _resatPauseGame() {}
    virtual void _backlevel() {}
    virtual void confirmBuy(int /*id*/, int /*diamonds*/) {}
    virtual void backRemoveCity(int /*cityId*/) {}
    virtual void relaseToGM() {}
    virtual void clearCity() {}
    virtual void openLockCallBack(int /*position*/) {}
    virtual void openLockBuyCallBack(int /*position*/) {}
    virtual void clearCity3(int /*position*/) {}
    /// Open this level's start dialog.
    virtual void popupWrning(int /*level*/) {}
    virtual void relaseToGM2(int /*guardId*/) {}
    virtual void continueGame() {}
};

// The shop.

class BuyExperienceDelegate : public virtual CurrencyDelegate {
public:
    /// Too few diamonds for the exchange.
    virtual void runBuyDialog() {}
    /// An exchange that the player was led to was cancelled.
    virtual void runNoMoney() {}
};

class BuyMoneyDelegate : public virtual CurrencyDelegate {
public:
    /// The diamond shop was cancelled.
    virtual void popAlertDialog() {}
};

class BuyDiamondDelegate : public virtual CurrencyDelegate {
public:
    /// The one-pack offer was cancelled.
    virtual void alertBuyExperience() {}
    /// The pack was paid.
    virtual void successInfo() {}
};

class PopDialogDelegate : public virtual CurrencyDelegate {
public:
    /// The level's skip was paid.
    virtual void runSuccess(int /*level*/) {}
    /// The upgrade was accepted at this price.
    virtual void updateSuccess(int /*gold*/, int /*diamonds*/) {}
    /// The level's skip was declined.
    virtual void popupWrning(int /*level*/) {}
    /// The hero pack was declined while today's gift waits.
    virtual void showDayLibao() {}
};

class BuyPropDelegate : public virtual CurrencyDelegate {
public:
    /// `prop` is 1 for a hammer and 2 for a colour change; the player has the price, which is still to be taken.
    virtual void excuteBuyProp(int /*prop*/, int /*price*/) {}
    virtual void runBuyDialog() {}
};

class EverydayGiftsDelegate : public virtual CurrencyDelegate {
public:
    virtual void setUpdateGiftsNum() {}
};

// Around a game.

class StartGameDelegate : public virtual CurrencyDelegate {};

class SuccessDialogDelegate : public virtual CurrencyDelegate {
public:
    /// On to the next level or battle.
    virtual void runEnterLevel() {}
    virtual void _backlevel() {}
    /// An auto task's result was confirmed.
    virtual void updateTaskBack(int /*cityId*/) {}
    /// The two buttons of a skipped level's result.
    virtual void toBack() {}
    virtual void toNext() {}
};

class UpdateWarningDelegate {
public:
    virtual ~UpdateWarningDelegate() = default;

    /// The notice was closed.
    virtual void _backlevelX() {}
};

class FailedDialogDelegate : public virtual CurrencyDelegate {
public:
    /// Go on with more moves, for gold.
    virtual void excuteFaild(int /*moves*/, int /*price*/) {}
    virtual void _backlevel() {}
    virtual void _resatPauseGame() {}
    virtual void runBuyDialog() {}
    /// Pass the level, for diamonds.
    virtual void runFailedSuccess(int /*price*/) {}
};

class PauseDialogDelegate {
public:
    virtual ~PauseDialogDelegate() = default;

    virtual void continueGame() {}
    virtual void runResat() {}
    virtual void backlevel() {}
};

// Guards and help.

class GuardSelectDialogDelegate {
public:
    virtual ~GuardSelectDialogDelegate() = default;

    /// The dialog was closed without a choice.
    virtual void setTouchEnabel(bool /*enabled*/) {}
    virtual void setPositionGuard(int /*fromCity*/, int /*city*/, int /*slot*/, int /*oldGuard*/, int /*guard*/) {}
    virtual void backSelect(int /*replacedGuard*/, int /*guard*/) {}
};

class ListTechDialogDelegate {
public:
    virtual ~ListTechDialogDelegate() = default;

    /// The help was closed at the end of its tutorial step.
    virtual void techCallback() {}
};

}  // namespace game
