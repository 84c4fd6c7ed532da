#pragma once

#include "shop/ShopWidgets.h"
#include "ui/BaseDialog.h"
#include "ui/Routes.h"

namespace game {

/// The gold exchange: two hoards of gold for diamonds.
class BuyExperience : public BaseDialog {
public:
    BuyExperience(BuyExperienceDelegate& delegate, ExchangeReason reason);

private:
    void confirmMenuCallback(Hoard hoard);
    void cancelMenuCallback();

    BuyExperienceDelegate& delegate_;
    ExchangeReason reason_;
};

}  // namespace game
