#pragma once

#include "rules/Purchases.h"
#include "ui/BaseDialog.h"
#include "ui/Delegates.h"

namespace game {

/// The diamond shop: four packs for real money. It stays open after a purchase.
class BuyMoney : public BaseDialog {
public:
    explicit BuyMoney(BuyMoneyDelegate& delegate);

private:
    void confirmMenuCallback(rules::Pack pack);
    void cancelMenuCallback();

    BuyMoneyDelegate& delegate_;
};

}  // namespace game
