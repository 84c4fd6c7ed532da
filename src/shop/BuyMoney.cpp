/*
 * Lists the diamond packs as picture buttons and runs a PurchaseFlow for the one tapped. The menu
 * is off while the flow runs and comes back with its answer, so several packs can be bought one
 * after another.
 */
#include "shop/BuyMoney.h"

#include "shop/PurchaseFlow.h"
#include "shop/ShopWidgets.h"

namespace game {
namespace {

constexpr int TouchPriority = -139;
constexpr auto Title = "data_img_14_17.png";
constexpr std::array PackPictures{"data_img_14_06_06_017.png", "data_img_14_06_06_018.png", "data_img_14_06_06_019.png",
                                  "data_img_14_06_06_020.png"};

}  // namespace

BuyMoney::BuyMoney(BuyMoneyDelegate& delegate) : BaseDialog(TouchPriority), delegate_(delegate) {
    const auto panel = add(picture(art::ShopPanel).at(screen.centre));
    const auto title = add(picture(Title).at(panel->point(0.5, 1) - Point(0, 10)));
    Point top = title->point(0.5, -0.15);
    // PackPictures is read with the index of DiamondPacks, so the two must keep the same order and
    // there must be a picture for each pack.
    for (std::size_t index = 0; index < DiamondPacks.size(); ++index) {
        const auto buy = [this, index] { confirmMenuCallback(DiamondPacks[index]); };
        top = dialogMenu->add(button({PackPictures[index]}, buy).anchor(anchor::Top).at(top))->point(0.5, -0.02);
    }
    const auto cancel = button(art::Cancel, [this] { cancelMenuCallback(); });
    dialogMenu->add(cancel.scale(0.7).anchor(anchor::Bottom).at(panel->point(0.5, 0.05)));
}

void BuyMoney::confirmMenuCallback(rules::Pack pack) {
    dialogMenu->setEnabled(false);
    add(make<PurchaseFlow>(pack, [this](const rules::PurchaseAnswer& answer) {
        // Runs for unpaid answers too, so the delegate must cope with whatever `credited` holds
        // then.
        delegate_.showChange(answer.credited);
        announce(*this, answer);
        dialogMenu->setEnabled(true);
    }));
}

void BuyMoney::cancelMenuCallback() {
    delegate_.popAlertDialog();
    closeLayer();
}

}  // namespace game
