#pragma once

#include "board/LevelState.h"
#include "ui/ShopDoor.h"

namespace game {

/// Sells one hammer or colour change during a game. It only makes sure that the player has the price: the play
/// screen takes it.
class BuyProp : public ShoppingDialog {
public:
    BuyProp(BuyPropDelegate& delegate, StartMode mode, board::Prop prop);

    void runBuyDialog() override { delegate_.runBuyDialog(); }
    /// A game is not interrupted by the offer of cheaper gold.
    void runNoMoney() override {}

private:
    void confirmMenuCallback();

    BuyPropDelegate& delegate_;
    board::Prop prop_;
    Price price_;
};

}  // namespace game
