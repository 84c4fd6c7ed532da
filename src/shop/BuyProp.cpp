/*
 * Shows one prop with its price and, on a tap, either passes the sale to the delegate or opens a
 * shop for the currency that is short. The price is fixed in the constructor, so the tag and the
 * later check use the same figure.
 */
#include "shop/BuyProp.h"

#include "rules/Prices.h"
#include "shop/ShopWidgets.h"

namespace game {
namespace {

constexpr auto Title = "data_img_14_14_001.png";
constexpr auto HammerPicture = "data_img_14_14_003.png";
constexpr auto ColourChangePicture = "data_img_14_14_002.png";

// The rules are told only whether this is a numbered level; the other start modes share one price
// per prop.
Price priceOf(board::Prop prop, StartMode mode) {
    const bool numberedLevel = mode == StartMode::Level;
    return prop == board::Prop::Hammer ? rules::hammerPrice(numberedLevel) : rules::colourChangePrice(numberedLevel);
}

}  // namespace

BuyProp::BuyProp(BuyPropDelegate& delegate, StartMode mode, board::Prop prop)
    : ShoppingDialog(delegate), delegate_(delegate), prop_(prop), price_(priceOf(prop, mode)) {
    const auto panel = add(picture(art::Panel).at(screen.centre));
    add(picture(Title).at(panel->point(0.5, 0.98)));
    const auto inset = add(picture(art::Inset).scale(1, 1.2).at(panel->point(0.5, 0.56)));
    const auto ware = picture(prop == board::Prop::Hammer ? HammerPicture : ColourChangePicture);
    add(ware.anchor(anchor::Left).at(inset->point(0.04, 0.5)));

    const auto buy = button(art::Buy, [this] { confirmMenuCallback(); });
    dialogMenu->add(buy.anchor(anchor::Right).at(inset->point(0.95, 0.4)));
    add(priceTag(price_).anchor(anchor::Centre).at(buy->point(0.5, 1.4)));
    const auto cancel = button(art::Cancel, [this] { closeLayer(); });
    dialogMenu->add(cancel.scale(0.7).anchor(anchor::Bottom).at(panel->point(0.5, 0.1)));
}

void BuyProp::confirmMenuCallback() {
    if (rules::canAfford(price_)) {
        closeLayer();
        // The amount goes without its currency, so the delegate has to know which one the prop
        // costs. The two shop branches below do not close this dialog, so the player can tap again
        // after topping up.
        delegate_.excuteBuyProp(static_cast<int>(prop_), price_.amount);
    } else if (price_.currency == Currency::Diamonds) {
        runBuyDiamond(entrance::QuickUndimmed);
    } else {
        runBuyMoney(ExchangeReason::ShortOfGold, entrance::QuickDark);
    }
}

}  // namespace game
