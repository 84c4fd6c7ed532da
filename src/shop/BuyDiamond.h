#pragma once

#include "rules/Purchases.h"
#include "ui/BaseDialog.h"
#include "ui/Delegates.h"

namespace game {

/// What comes up when diamonds are short: the largest pack, for real money.
class BuyDiamond : public BaseDialog {
public:
    enum class Variant { Plain, ColourBooster };

    explicit BuyDiamond(BuyDiamondDelegate& delegate, Variant variant = Variant::Plain);

private:
    void confirmMenuCallback();
    void cancelMenuCallback();
    void onAnswer(const rules::PurchaseAnswer& answer);

    BuyDiamondDelegate& delegate_;
};

}  // namespace game
