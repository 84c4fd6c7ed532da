#pragma once

#include "ui/BaseDialog.h"
#include "ui/Routes.h"

namespace game {

/// The way into the shop, for a screen or a dialog: it opens the shop's dialogs on it, and leads from one to the next
/// when the player cancels or can't pay.
class ShopDoor : public BuyExperienceDelegate,
                 public BuyMoneyDelegate,
                 public BuyDiamondDelegate,
                 public PopDialogDelegate {
public:
    void openDiamondOffer(const Entrance& entrance);
    void openDiamondShop(const Entrance& entrance);
    void openGoldExchange(ExchangeReason reason, const Entrance& entrance);

    void runBuyDialog() override { openDiamondOffer(usual_); }
    void alertBuyExperience() override { openDiamondShop(usual_); }
    void runNoMoney() override;

protected:
    /// `usual` is how one shop dialog follows another.
    ShopDoor(CommonLayer& host, const Entrance& usual) : host_(host), usual_(usual) {}

private:
    CommonLayer& host_;
    Entrance usual_;
};

/// A dialog that opens the shop over itself, and passes what is bought there on to its own opener.
class ShoppingDialog : public BaseDialog, public ShopDoor {
public:
    void updateMoneyOrExperienceOrDiamond(Currency currency, int delta) override;
    void successInfo() override;

protected:
    explicit ShoppingDialog(CurrencyDelegate& opener, int touchPriority = -130,
                            const Entrance& usual = entrance::Quick);

private:
    CurrencyDelegate& opener_;
};

}  // namespace game
