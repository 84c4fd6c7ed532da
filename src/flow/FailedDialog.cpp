/*
 * Builds the dialog of a lost game around two questions: whether the game was a numbered level,
 * and how far that level is. A level can be passed for diamonds, while other games sell extra
 * moves. Both purchases check the price, then either close the dialog and let the delegate carry
 * on or open a shop over it, and report which of the two happened. Retry and back hand control
 * straight to the delegate.
 */
#include "flow/FailedDialog.h"

#include "flow/Inset.h"
#include "flow/LevelLessons.h"
#include "flow/tutorial/Captions.h"
#include "shell/bridge/networkUtil.h"
#include "shop/PopDialog.h"

namespace game {

namespace {

using Event = networkUtil::Event;

constexpr auto Title = "data_img_98_18.png";
constexpr auto BurningHouse = "data_img_98_16.png";
constexpr auto PassCaption = "data_img_14_06_06_031.png";
constexpr auto FiveMoves = "data_img_5015.png";
constexpr auto TenMoves = "data_img_5014.png";
constexpr ButtonArt Retry{"data_img_98_13.png", "data_img_98_14.png"};

constexpr int FirstPassableLevel = 11;
constexpr int FirstRescuePackLevel = 15;
constexpr double SmallPanel = 0.8;
constexpr double OffersTop = 0.52;
constexpr double OffersBottom = 0.23;

}  // namespace

FailedDialog::FailedDialog(FailedDialogDelegate& delegate, const PlayDescriptor& game, int fire)
    : ShoppingDialog(delegate), delegate_(delegate), id_(game.targetId) {
    const bool isLevel = game.startMode == StartMode::Level;
    // The two thresholds cut the levels into three groups: level 10 gets the small panel with
    // nothing for sale, level 11 the pass as well, and level 15 also the rescue pack. Games that
    // are not levels have the offers whatever their id.
    const bool hasOffers = !isLevel || id_ >= FirstPassableLevel;
    const double scale = hasOffers ? 1 : SmallPanel;
    const auto panel = add(picture(art::TallPanel).scale(scale).at(screen.centre));
    add(picture(Title).scale(scale).at(panel->point(0.5, 0.98)));
    const auto fireBox = hasOffers ? add(insetOn(*panel, 0.87, 0.53)) : add(insetOn(*panel, 0.86, 0.26));
    showFire(fire, *fireBox, hasOffers ? 1 : 0.9);
    if (!isLevel) {
        const auto box = add(insetOn(*panel, OffersTop, OffersBottom));
        // Two rows of 0.44 of the box's height, starting at 0.06 and 0.5, fill it from 0.06 to
        // 0.94 without overlapping.
        const Size row(box->width(), box->height() * 0.44);
        offerMoves(rules::FiveMoreMoves, FiveMoves, Rect(box->point(0, 0.5), row));
        offerMoves(rules::TenMoreMoves, TenMoves, Rect(box->point(0, 0.06), row));
    } else if (hasOffers) {
        offerPass(*add(insetOn(*panel, OffersTop, OffersBottom)));
    }
    addWaysOut(*panel, scale);

    // An action rather than a timer, so that closing the dialog calls the offer off.
    const bool offersPack = isLevel ? id_ >= FirstRescuePackLevel : !GlobalSchedule::isRawRecruit;
    if (offersPack) run(sequence(delay(0.9s), call([this] { tongguanlibao(); })));
}

void FailedDialog::showFire(int fire, const Node& box, double scale) {
    const auto house = add(picture(BurningHouse).scale(scale).at(box.point(0.5, 0.5)));
    add(words(fire, font::Amount).scale(1.6 * scale).anchor(anchor::Left).at(house->point(0.74, 0.36)));
}

void FailedDialog::offerPass(const Node& box) {
    add(picture(PassCaption).at(box.point(0.5, 0.72)));
    const auto diamond = add(picture(art::Diamond).scale(1.2).at(box.point(0.41, 0.28)));
    // Anchored on its right, a tenth of the diamond's width before it, so a longer price grows
    // away from the picture.
    add(words(rules::getDiamond(id_).amount, font::Amount)
            .scale(1.3)
            .anchor(anchor::Right)
            .at(diamond->point(-0.1, 0.5)));
    dialogMenu->add(button(art::PassLevel, [this] { pass(); }).anchor(anchor::Left).at(box.point(0.52, 0.28)));
}

void FailedDialog::offerMoves(const rules::MoreMoves& offer, std::string_view caption, const Rect& row) {
    add(picture(caption).anchor(anchor::Left).at(row.point(0.05, 0.5)));
    const auto coin = add(picture(art::Coin).at(row.point(0.56, 0.5)));
    add(words(offer.price.amount, font::Amount).anchor(anchor::Right).at(coin->point(-0.1, 0.5)));
    // The handler keeps its own copy of the offer, because it runs long after the reference passed
    // in here has gone.
    dialogMenu->add(
        button(art::Buy, [this, offer] { buyMoves(offer); }).anchor(anchor::Right).at(row.point(0.96, 0.5)));
}

void FailedDialog::addWaysOut(const Node& panel, double scale) {
    const auto addButton = [&](ButtonArt art, double side, std::function<void()> onward) {
        // `side` is 0 for left and 1 for right. It gives 0.08 or 0.92 of the panel's width, and as
        // the anchor it makes the button's outer edge stand there, so that both buttons extend
        // inwards.
        const Point place = panel.point(0.08 + 0.84 * side, 0.08);
        return dialogMenu->add(closingButton(art, std::move(onward)).scale(0.9 * scale).anchor({side, 0}).at(place));
    };
    const auto retry = addButton(Retry, 0, [this] { delegate_._resatPauseGame(); });
    const auto back = addButton(art::Back, 1, [this] { delegate_._backlevel(); });
    if (!lesson::helpsOnRetry(id_)) return;
    // Where the tutorial would show the solution, retry is the one way out left enabled here, and
    // the spotlight points at it.
    back->setEnabled(false);
    // Captures the button itself, not the local handle to it, which is gone by the time this runs.
    onceArrived([this, &retry = *retry] { spotlight().showTarget(retry, caption::TapRetry); });
}

void FailedDialog::pass() {
    const Price price = rules::getDiamond(id_);
    // Asked once and kept: the delegate takes the price below, after which the same question could
    // get another answer, and the event has to report what the tap led to.
    const bool affordable = rules::canAfford(price);
    if (affordable) {
        closeLayer();
        delegate_.runFailedSuccess(price.amount);
    } else {
        runBuyDiamond(entrance::QuickUndimmed);
    }
    networkUtil::runEvent(Event::LevelContinued, id_,
                          affordable ? networkUtil::ContinuationPaid : networkUtil::ContinuationLedToShop);
}

// Reached only from games that are not levels, hence the city event. It follows the same order as
// `pass`, but pays in gold and so leads to the gold shop when short.
void FailedDialog::buyMoves(const rules::MoreMoves& offer) {
    const bool affordable = rules::canAfford(offer.price);
    if (affordable) {
        closeLayer();
        delegate_.excuteFaild(offer.moves, offer.price.amount);
    } else {
        runBuyMoney(ExchangeReason::ShortOfGold, entrance::QuickDark);
    }
    networkUtil::runEvent(Event::CityContinued, id_,
                          affordable ? networkUtil::ContinuationPaid : networkUtil::ContinuationLedToShop);
}

void FailedDialog::tongguanlibao() {
    open(make<PopDialog>(*this, rules::Offer::RescuePack), entrance::GiftPack);
}

}  // namespace game
