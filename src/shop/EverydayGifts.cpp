/*
 * Fills a scrolling list with one row per daily gift and lets the player claim from it. Each row's
 * state is worked out once from the day number stored at opening, drawn as a mark, and also
 * captured by the row's tap handler. A tap goes through claim, which answers future and claimed
 * days with a message and leaves the rest to the rules. After a successful claim the delegate gets
 * the change and the mark alone is redrawn.
 */
#include "shop/EverydayGifts.h"

#include "shell/Date.h"
#include "shop/ShopWidgets.h"
#include "ui/ScrollMenus.h"

namespace game {
namespace {

using rules::DayState;

constexpr int TouchPriority = -136;
constexpr double ListHeight = 5775;
constexpr auto Title = "data_img_14_06_06_035.png";
constexpr auto DayLeaf = "data_img_14_06_06_036.png";
constexpr auto MakeUpMark = "data_img_14_06_06_040.png";
constexpr std::array BoosterPictures{"data_img_14_06_06_037.png", "data_img_14_06_06_038.png",
                                     "data_img_14_06_06_039.png"};
constexpr auto NotYet = "key81";
constexpr auto AlreadyClaimed = "key82";

// Empties the mark first, so the same node can be drawn again after a claim. A missed day gets a
// picture with the make-up price above it; the others get a single picture.
void showState(Node& mark, DayState state) {
    mark.removeAllChildren();
    if (state == DayState::Missed) {
        const auto makeUp = mark.add(picture(MakeUpMark).scale(0.8).at(0, 20 * screen.artScale));
        mark.add(priceTag(rules::MakeUpPrice).anchor(anchor::Centre).at(makeUp->point(0.5, -0.35)));
        return;
    }
    const char* name = state == DayState::Future  ? art::NotYetMark
                       : state == DayState::Today ? art::GetMark
                                                  : art::ClaimedStamp;
    mark.add(picture(name).scale(0.8));
}

/// The gold and the diamonds on the upper line and the boosters on the lower, or the money alone in the middle.
void showContents(Node& list, const Node& row, const store::DailyGift& gift) {
    // Without boosters the money moves from 0.7 of the row's height to its middle, as the lower
    // line stays empty. Diamonds are shown only when there are some, gold in both cases.
    const bool hasBoosters = gift.boosters != BoosterFlags{};
    const auto gold = priceTag(rules::gold(gift.money.gold));
    const auto money = gift.money.diamonds > 0 ? lineOf({priceTag(rules::diamonds(gift.money.diamonds)), gold}) : gold;
    list.add(money.scale(0.88).at(row.point(0.25, hasBoosters ? 0.7 : 0.5)));
    Point place = row.point(0.25, 0.33);
    for (const Booster booster : Boosters) {
        if (!gift.boosters[indexOf(booster)]) continue;
        // The place moves on only when a booster is drawn, so one that the gift lacks leaves no
        // gap.
        place = list.add(picture(BoosterPictures[indexOf(booster)]).anchor(anchor::Left).at(place))->point(1.1, 0.5);
    }
}

}  // namespace

EverydayGifts::EverydayGifts(EverydayGiftsDelegate& delegate)
    : ShoppingDialog(delegate, TouchPriority), delegate_(delegate), today(game::today().number()) {
    const auto panel = add(picture(art::ShopPanel).at(screen.centre));
    const double scale = screen.artScale;
    const Rect view(0, panel->box().y + 114 * scale, screen.size.width, panel->height() - 180 * scale);
    const auto listView = add(make<ScrollView>(Axis::Vertical, view, Size(view.width, ListHeight * scale)));
    listView->setTouchPriority(UpperMenu::Priority - 1);
    const auto listMenu = listView->container().add(make<UpperMenu>());
    const double rowHeight = sizeOf(art::OfferRow).height * scale;
    for (const store::DailyGift& gift : store::dailyGifts()) {
        // Days count from 1: day 1 starts at the top of the list, and day 3 two row heights lower.
        addDay(*listMenu, gift, {screen.centre.x, ListHeight * scale - rowHeight * (gift.day - 1)});
    }
    listView->scrollToTop();

    add(picture(Title).anchor({0.5, 0.6}).at(panel->point(0.5, 1)));
    const auto close = button(art::Close, [this] { closeCallBack(); });
    dialogMenu->add(close.scale(0.7).anchor(anchor::Bottom).at(panel->point(0.5, 0.04)));
}

void EverydayGifts::addDay(Menu& listMenu, const store::DailyGift& gift, Point top) {
    const DayState state = rules::stateOf(gift, today);
    // Made before the row because the tap handler has to hold it, and placed afterwards because
    // its position comes from the row.
    const Ref<Node> mark = make<Node>();
    const auto onTap = [this, day = gift.day, state, mark] { claim(day, state, *mark); };
    const auto row = listMenu.add(button({art::OfferRow}, onTap).anchor(anchor::Top).at(top));
    const auto leaf = listMenu.add(picture(DayLeaf).anchor(anchor::Left).at(row->point(0.035, 0.5)));
    listMenu.add(words(gift.day, font::Amount).scale(1.2).at(leaf->point(0.5, 0.36)));
    showContents(listMenu, *row, gift);
    listMenu.add(mark)->setPosition(row->point(0.845, 0.5));
    showState(*mark, state);
}

void EverydayGifts::claim(int day, DayState shown, Node& mark) {
    if (shown == DayState::Future) return alertPrompt(message(NotYet));
    if (shown == DayState::Claimed) return alertPrompt(message(AlreadyClaimed));
    // `shown` is not renewed after a claim, so another tap on the same row comes here again and
    // the result of the rules decides.
    const rules::DailyClaim result = rules::claimDailyGift(day, today);
    // Returns before the mark is touched: the row stays as it was and can be tapped again once
    // there are diamonds.
    if (result.outcome == rules::DailyClaim::Outcome::TooFewDiamonds) return runBuyDiamond(entrance::QuickUndimmed);
    delegate_.showChange(result.change);
    showState(mark, DayState::Claimed);
}

void EverydayGifts::closeCallBack() {
    delegate_.setUpdateGiftsNum();
    closeLayer();
}

}  // namespace game
