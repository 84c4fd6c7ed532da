#pragma once

#include "rules/Prices.h"
#include "ui/ShopDoor.h"

namespace game {

/// After the last move of a lost game: the fire that is left, the ways to go on for a price, retry and back.
/// It only checks that a price can be paid; its delegate takes it.
class FailedDialog : public ShoppingDialog {
public:
    FailedDialog(FailedDialogDelegate& delegate, const PlayDescriptor& game, int fire);

    void runBuyDialog() override { delegate_.runBuyDialog(); }

private:
    void showFire(int fire, const Node& box, double scale);
    void offerPass(const Node& box);
    void offerMoves(const rules::MoreMoves& offer, std::string_view caption, const Rect& row);
    void addWaysOut(const Node& panel, double scale);

    void pass();
    void buyMoves(const rules::MoreMoves& offer);
    void tongguanlibao();

    FailedDialogDelegate& delegate_;
    int id_;
};

}  // namespace game
