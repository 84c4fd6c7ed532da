/*
 * Sells one fixed diamond pack and reports the result to a delegate. The constructor lays the
 * pictures out from the panel inwards and wires the two buttons. Confirming hands over to a
 * PurchaseFlow, whose answer returns through onAnswer: a paid one goes to the delegate and closes
 * the dialog, an unpaid one is announced and leaves it open for another try.
 */
#include "shop/BuyDiamond.h"

#include "shop/PurchaseFlow.h"
#include "shop/ShopWidgets.h"

namespace game {
namespace {

constexpr int TouchPriority = -139;
constexpr auto Title = "data_img_14_06_06_027.png";
constexpr auto Shortage = "data_img_14_06_06_026.png";
constexpr auto BoosterIcon = art::BoosterIcons[indexOf(Booster::Colour)];
constexpr auto BoosterShortage = "data_img_14_06_06_015.png";
constexpr auto PackPicture = "data_img_14_06_06_016.png";

}  // namespace

BuyDiamond::BuyDiamond(BuyDiamondDelegate& delegate, Variant variant) : BaseDialog(TouchPriority), delegate_(delegate) {
    const bool plain = variant == Variant::Plain;
    const auto panel = add(picture(art::Panel).scale(1, 1.2).at(screen.centre));
    add(picture(Title).anchor({0.5, 0.6}).at(panel->point(0.5, 1)));

    const auto upper = add(picture(art::Inset).scale(1, 0.7).anchor(anchor::Top).at(panel->point(0.5, 0.89)));
    const auto reason = plain ? lineOf({picture(Shortage)}) : lineOf({picture(BoosterIcon), picture(BoosterShortage)});
    add(reason.anchor(anchor::Centre).at(upper->point(0.5, 0.5)));
    // Hangs from the upper inset, not from the panel: y -0.1 is a tenth of that inset's height
    // below its bottom edge, so moving the upper one moves both.
    const auto lower = add(picture(art::Inset).anchor(anchor::Top).at(upper->point(0.5, -0.1)));
    add(picture(PackPicture).at(lower->point(0.5, 0.5)));

    const auto buy = button(art::Ok, [this] { confirmMenuCallback(); });
    const auto cancel = button(plain ? art::Cancel : art::Close, [this] { cancelMenuCallback(); });
    dialogMenu->add(buy.scale(0.9).anchor(anchor::BottomRight).at(panel->point(0.93, 0.07)));
    dialogMenu->add(cancel.scale(0.9).anchor(anchor::BottomLeft).at(panel->point(0.07, 0.07)));
}

void BuyDiamond::confirmMenuCallback() {
    // Stays disabled until the answer arrives, so that a second tap cannot add another
    // PurchaseFlow. onAnswer enables it again on the unpaid path alone, since the paid path closes
    // the layer.
    dialogMenu->setEnabled(false);
    add(make<PurchaseFlow>(rules::Pack::Diamonds300,
                           [this](const rules::PurchaseAnswer& answer) { onAnswer(answer); }));
}

void BuyDiamond::onAnswer(const rules::PurchaseAnswer& answer) {
    if (!answer.paid) {
        announce(*this, answer);
        dialogMenu->setEnabled(true);
        return;
    }
    delegate_.showChange(answer.credited);
    delegate_.successInfo();
    closeLayer();
}

void BuyDiamond::cancelMenuCallback() {
    closeLayer();
    delegate_.alertBuyExperience();
}

}  // namespace game
