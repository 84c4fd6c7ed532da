#pragma once

#include "ui/BaseDialog.h"
#include "ui/Routes.h"

namespace game {

/// The message that thanks for a purchase.
inline constexpr auto PurchaseArrived = "key65";

/// The way into the shop, for a screen or a dialog: it opens the shop's dialogs on it, and leads from one to the next
/// when the player cancels or can't pay.
class ShopDoor : public BuyExperienceDelegate,
                 public BuyMoneyDelegate,
                 public BuyDiamondDelegate,
                 public PopDialogDelegate {
public:
    /// The offer of one diamond pack.
    void runBuyDiamond(const Entrance& entrance);
    /// The four diamond packs.
    void openDiamondShop(const Entrance& entrance);
    /// The gold exchange.
    void runBuyMoney(ExchangeReason reason, const Entrance& entrance);

    void runBuyDialog() override { runBuyDiamond(usual_); }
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
    explicit ShoppingDialog(CurrencyDelegate& opener, int touchPriority = UsualPriority,
                            const Entrance& usual = entrance::Quick);

private:
    CurrencyDelegate& opener_;
};

}  // namespace game
