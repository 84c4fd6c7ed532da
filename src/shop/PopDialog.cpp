/*
 * Shows one special offer and carries out the player's choice. The constructor picks a layout by
 * the kind of offer, and each layout wires its buttons to the step that takes the offer. Skips,
 * upgrades and gold share a pattern: if the player cannot pay, leadToShop opens the diamond dialog
 * and this one stays; otherwise the delegate is told and closeAs logs the outcome and closes. The
 * free gift and the packs for real money close without logging that they were taken.
 */
#include "shop/PopDialog.h"

#include <algorithm>

#include "rules/Gifts.h"
#include "rules/Levels.h"
#include "rules/Prices.h"
#include "rules/Upgrades.h"
#include "shop/PurchaseFlow.h"

namespace game {
namespace {

using rules::Offer;
using rules::Pack;

constexpr int TouchPriority = -133;
constexpr auto Title = "data_img_14_06_06_041.png";
constexpr auto FreeGiftPicture = "data_img_01_201_40.png";
constexpr std::array ReducedPrices{"data_img_14_06_06_003.png", "data_img_14_06_06_004.png"};
constexpr ButtonArt PlayLevel{"data_img_lo93s.png", "data_img_lo93d.png"};
constexpr ButtonArt BuyPack{"data/lb/lingqu1.png", "data/lb/lingqu2.png"};
constexpr ButtonArt ClosePack{"data/lb/gb1.png", "data/lb/gb2.png"};

constexpr auto SkipPrice = "key73";
constexpr auto SkipQuestion = "key74";
constexpr auto FullPrice = "key75";
constexpr auto ReducedPrice = "key76";
constexpr auto AfterReducedPrice = "key77";
constexpr auto GoldStays = "key78";

// `needsFrame` marks a poster that is laid over the common panel and title instead of standing
// alone.
struct PackPoster {
    Offer offer;
    Pack pack;
    const char* picture;
    bool needsFrame = false;
};

// An offer that the constructor's switch does not name falls to offerPack and needs an entry here,
// because the search result is dereferenced directly.
constexpr std::array PackPosters{
    PackPoster{Offer::HeroPack, Pack::Hero, "data/lb/yxlb.png"},
    PackPoster{Offer::StarterPack, Pack::Starter, "data/lb/xslb.png"},
    PackPoster{Offer::RescuePack, Pack::Rescue, "data/lb/tglb.png"},
    PackPoster{Offer::ValuePack, Pack::Value, "data/lb/czlb.png", true},
};

Draft<Label> phrase(std::string text, double scale) {
    return words(std::move(text), font::Message).scale(scale);
}

Draft<Sprite> diamond() {
    return picture(art::Diamond).scale(0.9);
}

}  // namespace

PopDialog::PopDialog(PopDialogDelegate& delegate, Offer offer, int value, int extra)
    : ShoppingDialog(delegate, TouchPriority, entrance::DropInFront),
      delegate_(delegate),
      offer_(offer),
      value_(value) {
    switch (offer) {
        case Offer::SkipLevel: offerSkip(value); break;
        // Money takes gold first and diamonds second, hence `extra` before `value`.
        case Offer::CheaperUpgrade: offerUpgrade({extra, value}); break;
        case Offer::CheaperGold: offerGold(); break;
        case Offer::FreeGift: offerFreeGift(); break;
        default: offerPack();
    }
}

Ref<Node> PopDialog::addFrame(double heightScale) {
    const auto panel = add(picture(art::Panel).scale(1, heightScale).at(screen.centre));
    add(picture(Title).at(panel->point(0.5, 0.97)));
    return panel;
}

Ref<Node> PopDialog::addInset(const Node& panel) {
    return add(picture(art::Inset).scale(1, 1.1).at(panel.point(0.5, 0.55)));
}

// The two buttons stand at equal distances from the panel's middle, 0.73 and 0.27 of its width.
// Refusing goes to cancelMenuCallback whatever the offer, so callers pass only the action for yes.
void PopDialog::addChoice(const Node& panel, ButtonArt yes, ButtonArt no, double scale, std::function<void()> onYes) {
    const auto confirm = button(yes, std::move(onYes));
    const auto cancel = button(no, [this] { cancelMenuCallback(); });
    dialogMenu->add(confirm.scale(scale).anchor(anchor::Bottom).at(panel.point(0.73, 0.08)));
    dialogMenu->add(cancel.scale(scale).anchor(anchor::Bottom).at(panel.point(0.27, 0.08)));
}

void PopDialog::offerSkip(int level) {
    const auto panel = addFrame();
    const auto inset = addInset(*panel);
    const auto price = lineOf({phrase(message(SkipPrice, level, rules::getDiamond(level).amount), 1.2), diamond()});
    add(price.anchor(anchor::Centre).at(inset->point(0.5, 0.59)));
    add(phrase(message(SkipQuestion), 1.2).at(inset->point(0.5, 0.41)));
    addChoice(*panel, art::PassLevel, PlayLevel, 1, [this, level] { skip(level); });
}

void PopDialog::offerUpgrade(Money fullPrice) {
    // Only the diamonds are reduced; the gold part keeps its full price. The button captures this
    // same value, so the price shown is the one that takeUpgrade checks and passes on.
    const Money price{fullPrice.gold, rules::discounted(fullPrice.diamonds)};
    const auto panel = addFrame();
    const auto inset = addInset(*panel);
    const auto before = lineOf({phrase(message(FullPrice, fullPrice.diamonds), 1.1), diamond()});
    const auto now = lineOf(
        {phrase(message(ReducedPrice, price.diamonds), 1.1), diamond(), phrase(message(AfterReducedPrice), 1.1)});
    add(before.anchor(anchor::Centre).at(inset->point(0.5, 0.7)));
    add(now.anchor(anchor::Centre).at(inset->point(0.5, 0.5)));
    add(phrase(message(GoldStays), 1.1).at(inset->point(0.5, 0.3)));
    addChoice(*panel, art::Ok, art::Close, 0.8, [this, price] { takeUpgrade(price); });
}

void PopDialog::offerGold() {
    const auto panel = addFrame(1.1);
    Point top = panel->point(0.5, 0.85);
    for (const Hoard hoard : {SackOfGold, ChestOfGold}) {
        // Takes the terms from OfferedExchanges, not from the regular Exchanges. The price beside
        // each row is a fixed picture chosen by hoard, so changing the terms does not change what
        // is shown.
        const auto buy = [this, hoard] { takeGold(rules::OfferedExchanges[hoard]); };
        top =
            addHoardRow(*this, *dialogMenu, top, hoard, lineOf({picture(ReducedPrices[hoard])}), buy)->point(0.5, -0.1);
    }
    const auto close = button(art::Close, [this] { cancelMenuCallback(); });
    dialogMenu->add(close.scale(0.7).anchor(anchor::Bottom).at(panel->point(0.5, 0.07)));
}

void PopDialog::offerFreeGift() {
    const auto panel = addFrame();
    add(picture(FreeGiftPicture).at(addInset(*panel)->point(0.5, 0.5)));
    dialogMenu->add(button(art::Ok, [this] { takeFreeGift(); }).scale(0.8).at(panel->point(0.5, 0.15)));
}

void PopDialog::offerPack() {
    const PackPoster& poster = *std::ranges::find(PackPosters, offer_, &PackPoster::offer);
    const auto frame = poster.needsFrame ? addFrame() : nullptr;
    const auto sheet = add(picture(poster.picture).at(screen.centre));
    dialogMenu->add(
        button(BuyPack, [this, pack = poster.pack] { buyMoneyCallback(pack); }).at(sheet->point(0.5, 0.12)));
    // The frame is null for a poster that stands alone. The close button then sits inside the
    // sheet's corner; otherwise it goes to the corner of the frame.
    dialogMenu->add(button(ClosePack, [this] {
                        cancelMenuCallback();
                    }).at(frame ? frame->point(0.97, 0.96) : sheet->point(0.97, 0.88)));
}

void PopDialog::skip(int level) {
    if (!rules::payToSkip(level)) return leadToShop();
    // The rules have already taken the payment, so this passes on the change: a price of 30
    // arrives as -30. The level is passed on as done only after that.
    delegate_.updateMoneyOrExperienceOrDiamond(Currency::Diamonds, -rules::getDiamond(level).amount);
    delegate_.runSuccess(level);
    closeAs(networkUtil::OfferTaken);
}

void PopDialog::takeUpgrade(Money price) {
    // Only a check, made before the delegate is asked to buy. Only the diamonds are checked here,
    // not the gold.
    if (!rules::canAfford(rules::diamonds(price.diamonds))) return leadToShop();
    delegate_.updateSuccess(price.gold, price.diamonds);
    closeAs(networkUtil::OfferTaken);
}

void PopDialog::takeGold(rules::Exchange exchange) {
    if (!rules::exchange(exchange)) return leadToShop();
    delegate_.updateExperienceOrDiamond(exchange.diamonds, exchange.gold);
    closeAs(networkUtil::OfferTaken);
}

void PopDialog::takeFreeGift() {
    // If the gift cannot be claimed, no diamonds are added, but the dialog closes all the same.
    if (rules::claimFreeGift()) delegate_.updateMoneyOrExperienceOrDiamond(Currency::Diamonds, rules::FreeGift.amount);
    closeLayer();
}

void PopDialog::buyMoneyCallback(Pack pack) {
    dialogMenu->setEnabled(false);
    // The dialog closes after either answer, so the menu is not enabled again. The announcement
    // needs a parent that is a CommonLayer, since a reference cast to another type throws, and it
    // must come before closing, while the parent can still be asked for.
    add(make<PurchaseFlow>(pack, [this](const rules::PurchaseAnswer& answer) {
        delegate_.showChange(answer.credited);
        // On the pop-up itself the toast would slide away unread.
        announce(dynamic_cast<CommonLayer&>(*parent()), answer);
        closeLayer();
    }));
}

void PopDialog::cancelMenuCallback() {
    // Two offers have a follow-up when refused: a skip returns the level to the delegate, and the
    // hero pack leads on to showDayLibao if isLogin is set. The refusal is then logged for both,
    // as for other offers.
    if (offer_ == Offer::SkipLevel) delegate_.popupWrning(value_);
    if (offer_ == Offer::HeroPack && GlobalSchedule::isLogin) delegate_.showDayLibao();
    closeAs(networkUtil::OfferClosed);
}

void PopDialog::leadToShop() {
    // Does not close the dialog, so one pop-up can log this outcome more than once and still log a
    // taken or closed offer later.
    runBuyDiamond(entrance::Drop);
    report(networkUtil::OfferLedToShop);
}

void PopDialog::closeAs(networkUtil::OfferOutcome outcome) {
    report(outcome);
    closeLayer();
}

void PopDialog::report(networkUtil::OfferOutcome outcome) const {
    // The offer is logged as its enum number, so reordering Offer would change the meaning of the
    // logged values.
    networkUtil::runEvent(networkUtil::Event::Offer, static_cast<int>(offer_), outcome);
}

}  // namespace game
