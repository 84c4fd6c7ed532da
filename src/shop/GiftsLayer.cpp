/*
 * Builds the gifts screen as one scrolling list in which whole rows are buttons, and handles the
 * taps on them. Rows are stacked downwards by addRow, which keeps the top of the next row in
 * nextRowTop_. The level gift and the bonus mark can change while the screen is open, so they live
 * in nodes of their own that are emptied and redrawn. Claims and exchanges are decided by the
 * rules first, and the shown amounts are updated after that.
 */
#include "shop/GiftsLayer.h"

#include <fmt/core.h>

#include "rules/Gifts.h"
#include "rules/Prices.h"
#include "shop/EverydayGifts.h"
#include "shop/PurchaseFlow.h"
#include "ui/ScrollMenus.h"

namespace game {
namespace {

constexpr int ListZ = 100;
constexpr double ListHeight = 2025;
constexpr double ListMargin = 20;
constexpr double RowGap = 5;
// The quick entrance with the z of DropInFront, for dialogs that open on this layer, where the
// list already stands at ListZ.
constexpr Entrance ShopEntrance = entrance::Quick.atZ(entrance::DropInFront.z);
constexpr Seconds ReloadFade = 2s;

constexpr auto EmptyRow = "data_img_14_06_06_025.png";
constexpr std::array PackRows{"data_img_14_06_06_021.png", "data_img_14_06_06_022.png", "data_img_14_06_06_023.png",
                              "data_img_14_06_06_024.png"};
constexpr auto LevelGiftEmblem = "data_img_06_07.png";
constexpr auto BeforeLevels = "data_img_06_19.png";
constexpr auto AfterLevels = "data_img_06_20.png";
constexpr auto AllClaimed = "data_img_06_26.png";
constexpr auto CalendarEmblem = "data_img_06_06.png";
constexpr auto CalendarWords = "data_img_06_34.png";
constexpr auto BonusEmblem = "data_img_06_01.png";
constexpr auto BonusWords = "data_img_06_23.png";

constexpr auto LevelNotReached = "key64";
constexpr auto OpensAtLevel = "key83";
constexpr auto NoPurchaseYet = "key70";
constexpr auto Exchanged = "key79";

constexpr double LockScale = 0.7;
constexpr double NotYetScale = 0.8;
constexpr double RequirementScale = 1.15;

Point markPlace(const Node& row) {
    return row.point(0.83, 0.42);
}

void addMark(Node& layer, const Node& row, std::string_view mark = art::GetMark) {
    // "Not yet" stands over its padlock, and is as tall as the calendar shows it.
    layer.add(picture(mark).scale(mark == art::NotYetMark ? NotYetScale : 1).at(markPlace(row)));
}

/// In place of the mark of a gift that is out of reach: a padlock over what opens it.
void addRequirement(Node& layer, const Node& row, std::string requirement) {
    // The padlock is anchored at its bottom and the words at their top, both to the same point, so
    // they meet there whatever their sizes.
    layer.add(picture(art::Padlock).scale(LockScale).anchor(anchor::Bottom).at(markPlace(row)));
    layer.add(
        words(std::move(requirement), font::Message).scale(RequirementScale).anchor(anchor::Top).at(markPlace(row)));
}

// A claimed bonus leaves the switch and shares the final return, which is also what a value
// outside the three cases would get.
std::string_view bonusMark() {
    switch (GlobalSchedule::firstPurchase()) {
        case FirstPurchase::NotMade: return art::NotYetMark;
        case FirstPurchase::BonusWaiting: return art::GetMark;
        case FirstPurchase::BonusClaimed: break;
    }
    return art::ClaimedStamp;
}

/// A picture of several lines of words, whose first stands on the row's first line.
Draft<Sprite> wordsOn(const Node& row, std::string_view name) {
    return picture(name).anchor(anchor::TopLeft).at(linePlace(row, 1) + Point(0, 24 * screen.artScale));
}

}  // namespace

GiftsLayer::GiftsLayer() : BaseLayer(ScreenId::Gifts) {
    dimBackground();
    const Rect view = betweenBars();
    // At least as tall as the view, so that the rows start at the top even when they would not
    // fill it. With a scale of 1 the list needs 2025 + 20 = 2045: a view of 1200 scrolls, and a
    // view of 2200 makes the list 2200 tall. The margin is not scaled.
    const double listHeight = std::max(ListHeight * screen.artScale + ListMargin, view.height);
    const auto giftsView = add(make<ScrollView>(Axis::Vertical, view, Size(view.width, listHeight)).z(ListZ));
    giftsMenu = giftsView->container().add(make<MyMenu>());
    nextRowTop_ = {screen.centre.x, listHeight - ListMargin};
    // Needs giftsMenu and nextRowTop_, which addRow uses, to be set by now.
    listGifts();
    giftsView->scrollToTop();
}

void GiftsLayer::listGifts() {
    levelGiftRow_ = addRow(EmptyRow, [this] { claimLevelGift(); });
    // Row and details must both exist before showLevelGift, which dereferences them. The details
    // are a separate node, so that redrawing them leaves the button alone.
    levelGiftDetails_ = giftsMenu->add(make<Node>());
    showLevelGift();
    // PackRows follows the order of DiamondPacks, as one index reads both.
    for (std::size_t index = 0; index < DiamondPacks.size(); ++index) {
        addRow(PackRows[index], [this, index] { buyPack(DiamondPacks[index]); });
    }
    for (const Hoard hoard : {ChestOfGold, SackOfGold}) {
        const auto row = addRow(EmptyRow, [this, hoard] { exchange(hoard); });
        describeHoard(*giftsMenu, *row, hoard, priceTag(rules::diamonds(rules::Exchanges[hoard].diamonds)));
        // Just a picture of the buy button: the tap is taken by the row beneath it.
        addMark(*giftsMenu, *row, art::Buy.normal);
    }
    addCalendarRow();
    addBonusRow();
}

Ref<MenuItem> GiftsLayer::addRow(std::string_view face, std::function<void()> onTap) {
    auto row = giftsMenu->add(button({face}, std::move(onTap)).anchor(anchor::Top).at(nextRowTop_));
    // y grows upwards, so going down subtracts. With a scale of 1, a row 200 tall whose top is at
    // 2025 puts the next top at 1820.
    nextRowTop_.y -= row->height() + RowGap * screen.artScale;
    return row;
}

void GiftsLayer::addCalendarRow() {
    // The calendar is made on each tap, so it takes the current day and the gift states at that
    // moment.
    const auto row = addRow(EmptyRow, [this] { open(make<EverydayGifts>(*this), ShopEntrance); });
    giftsMenu->add(picture(CalendarEmblem).at(emblemPlace(*row)));
    giftsMenu->add(wordsOn(*row, CalendarWords));
    addMark(*giftsMenu, *row);
}

void GiftsLayer::addBonusRow() {
    bonusRow_ = addRow(EmptyRow, [this] { claimBonus(); });
    giftsMenu->add(picture(BonusEmblem).at(emblemPlace(*bonusRow_)));
    giftsMenu->add(wordsOn(*bonusRow_, BonusWords));
    giftsMenu->add(priceTag(rules::FirstPurchaseBonus).at(linePlace(*bonusRow_, 3)));
    bonusMark_ = giftsMenu->add(make<Node>());
    showBonus();
}

void GiftsLayer::showOwnSigns() {
    showLevelGift();
    showBonus();
}

void GiftsLayer::showLevelGift() {
    Node& details = *levelGiftDetails_;
    const Node& row = *levelGiftRow_;
    details.removeAllChildren();
    details.add(picture(LevelGiftEmblem).at(emblemPlace(row)));
    const auto gift = store::nextLevelGift();
    if (!gift) {
        details.add(wordsOn(row, AllClaimed));
        return;
    }
    // The range ends at the gift's level and includes it: with five levels per gift, a gift at
    // level 10 reads "6-10".
    const std::string levels = fmt::format("{}-{}", gift->level - store::LevelsPerGift + 1, gift->level);
    details.add(
        lineOf({picture(BeforeLevels), words(levels, font::Amount), picture(AfterLevels)}).at(linePlace(row, 1)));
    // The reward is centred between the second and third lines by averaging their places.
    details.add(priceTag(gift->reward).scale(1.1).at((linePlace(row, 2) + linePlace(row, 3)) * 0.5));
    if (rules::isReached(gift)) return addMark(details, row);
    addRequirement(details, row, message(OpensAtLevel, gift->level));
}

void GiftsLayer::showBonus() {
    bonusMark_->removeAllChildren();
    addMark(*bonusMark_, *bonusRow_, bonusMark());
}

void GiftsLayer::claimLevelGift() {
    // Read before the claim, because afterwards the next gift may be a different one, and the
    // message and the reward must belong to this one.
    const auto gift = store::nextLevelGift();
    if (!gift) return;
    if (!rules::claimLevelGift()) return alertPrompt(message(LevelNotReached, gift->level));
    updateMoneyOrExperienceOrDiamond(gift->reward.currency, gift->reward.amount);
}

void GiftsLayer::buyPack(rules::Pack pack) {
    // Switches off the head menu as well as the list, so that neither can be used during the
    // purchase; the answer turns both on again, paid or not.
    setMenuEnabeld(false);
    add(make<PurchaseFlow>(pack, [this](const rules::PurchaseAnswer& answer) {
        showChange(answer.credited);
        announce(*this, answer);
        setMenuEnabeld(true);
    }));
}

void GiftsLayer::exchange(Hoard hoard) {
    const rules::Exchange offer = rules::Exchanges[hoard];
    if (!rules::exchange(offer)) return runBuyDiamond(ShopEntrance);
    updateExperienceOrDiamond(offer.diamonds, offer.gold);
    alertPrompt(message(Exchanged));
}

void GiftsLayer::claimBonus() {
    if (GlobalSchedule::firstPurchase() == FirstPurchase::NotMade) return alertPrompt(message(NoPurchaseYet));
    // The case of no purchase has been answered above, so a refusal here ends without a message.
    if (!rules::claimFirstPurchaseBonus()) return;
    updateMoneyOrExperienceOrDiamond(Currency::Gold, rules::FirstPurchaseBonus.amount);
    // Fades to a newly built gifts scene, whose rows read their state afresh.
    goTo(scene(), ReloadFade);
}

void GiftsLayer::setMenuEnabeld(bool enabled) {
    headMenu->setEnabled(enabled);
    giftsMenu->setEnabled(enabled);
}

}  // namespace game
