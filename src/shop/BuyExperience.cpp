/*
 * Offers two gold exchanges as rows under a title and carries out the one that is tapped. The
 * exchange itself is made by the rules, and its result decides whether the delegate updates the
 * amounts or opens the diamond dialog. Both results are logged, and both close this dialog.
 */
#include "shop/BuyExperience.h"

#include "rules/Prices.h"
#include "shell/bridge/networkUtil.h"

namespace game {
namespace {

constexpr auto Title = "data_img_14_14.png";
constexpr auto Squire = "knight1_1.png";

}  // namespace

BuyExperience::BuyExperience(BuyExperienceDelegate& delegate, ExchangeReason reason)
    : delegate_(delegate), reason_(reason) {
    const auto panel = add(picture(art::Panel).scale(1, 1.1).at(screen.centre));
    add(picture(Squire).anchor(anchor::Bottom).at(panel->point(0.85, 0.99)));
    const auto title = add(picture(Title).at(panel->point(0.5, 0.97)));
    Point top = title->point(0.5, -0.2);
    for (const Hoard hoard : {SackOfGold, ChestOfGold}) {
        const auto price = priceTag(rules::diamonds(rules::Exchanges[hoard].diamonds));
        const auto buy = [this, hoard] { confirmMenuCallback(hoard); };
        // The returned row gives the place of the next: a tenth of its height below its bottom
        // edge.
        top = addHoardRow(*this, *dialogMenu, top, hoard, price, buy)->point(0.5, -0.1);
    }
    const auto cancel = button(art::Cancel, [this] { cancelMenuCallback(); });
    dialogMenu->add(cancel.scale(0.7).anchor(anchor::Bottom).at(panel->point(0.5, 0.07)));
}

void BuyExperience::confirmMenuCallback(Hoard hoard) {
    const rules::Exchange offer = rules::Exchanges[hoard];
    const bool exchanged = rules::exchange(offer);
    exchanged ? delegate_.updateExperienceOrDiamond(offer.diamonds, offer.gold) : delegate_.runBuyDialog();
    networkUtil::runEvent(networkUtil::Event::GoldExchange,
                          exchanged ? networkUtil::Exchanged : networkUtil::ExchangeLacksDiamonds, hoard);
    closeLayer();
}

void BuyExperience::cancelMenuCallback() {
    closeLayer();
    // Cancelling leads on to runNoMoney when the dialog was opened for lack of gold; for another
    // reason it just closes.
    if (reason_ == ExchangeReason::ShortOfGold) delegate_.runNoMoney();
}

}  // namespace game
