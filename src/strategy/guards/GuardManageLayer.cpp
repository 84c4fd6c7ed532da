/*
 * Shows the guards in a scrolling list and carries out what the player decides about them.
 * Refilling, unlocking and dismissing first raise a question, and the answer comes back through
 * the overridden delegate methods, which change the save through the rules and then the money on
 * display. When guards come or go, guardList rebuilds the list and the map of cards; when only
 * figures change, the existing cards are refreshed. A rebuild drops the old cards, so a pointer
 * from cardOf must not be kept across one.
 */
#include "strategy/guards/GuardManageLayer.h"

#include "rules/Guards.h"
#include "rules/Prices.h"
#include "shell/bridge/networkUtil.h"
#include "shell/store/Database.h"

namespace game {
namespace {

constexpr ButtonArt SellAll{"data_img_04_04.png", "data_img_04_04_2.png"};
constexpr auto SparesSold = "key19";
constexpr auto GuardSold = "key20";
constexpr auto SkillsClosed = "key63";
constexpr int SkillsOpenAtLevel = 25;
constexpr Colour Cover = black(230);
enum Z { ListZ = 400, CoverZ = 600 };

// The balance is read at the time of the call, so call this after the sale has been saved.
void reportSale(networkUtil::Movement movement, networkUtil::Dismissal dismissal, int gold) {
    networkUtil::payMondy(movement, gold, GlobalSchedule::gold());
    networkUtil::runEvent(networkUtil::Event::GuardDismissed, dismissal);
}

}  // namespace

GuardManageLayer::GuardManageLayer(int focusGuardId) : BaseLayer(ScreenId::Guards) {
    dimBackground();
    // The gift comes before the list is built, so that the new guard gets a card. The lessons
    // start after it, because they look up cards by id.
    grantGiftIfDue();
    initGuardList();
    if (const GuardCard* focus = cardOf(focusGuardId)) list_->glideTowards(RowList::depthOf(*focus));
    initRaw();
    every(1s, [this] { _update(); });
}

GuardCard* GuardManageLayer::cardOf(int guardId) const {
    const auto found = cards_.find(guardId);
    return found == cards_.end() ? nullptr : found->second.get();
}

GuardCard* GuardManageLayer::lastGuardCard() const {
    GuardCard* last = nullptr;
    for (const auto& [id, card] : cards_) {
        // The map is ordered by id, not by place, so the depths have to be compared. A greater
        // depth is lower in the list.
        if (!last || RowList::depthOf(*card) > RowList::depthOf(*last)) last = card.get();
    }
    return last;
}

void GuardManageLayer::initGuardList() {
    Rect view = betweenBars();
    sellAll_ = headMenu->add(
        button(SellAll, [this] { allBuyCallback(); }).anchor(anchor::TopRight).at(view.right() - 16, view.top()));
    // Only the height shrinks, so the foot of the view stays and its top drops below the sell
    // button.
    view.height -= sellAll_->height();
    list_ = add(make<RowList>(view, make<MyMenu>()).z(ListZ));
    listCover_ = add(make<ColourLayer>(Cover).z(CoverZ).hidden());
    guardList();
}

void GuardManageLayer::guardList() {
    // Read before clearing and restored at the end, so that a rebuild keeps the player's place in
    // the list.
    const double depth = list_->depth();
    list_->clear();
    cards_.clear();
    for (const store::Guard& guard : store::listedGuards()) {
        // The handlers outlive this loop, so they capture a copy of the id and not the loop's
        // reference.
        const int id = guard.id;
        if (guard.owned) {
            const GuardCard::Handlers handlers{.refill = [this, id] { buyStrength(id); },
                                               .skills = [this, id] { jinengCallback(id); },
                                               .dismiss = [this, id] { jieguCallback(id); }};
            cards_[id] = list_->append(make<GuardCard>(guard, handlers));
        } else {
            list_->append(make<LockedCard>([this, id] { openLock(id); }));
        }
    }
    list_->scrollToTop(depth);
}

void GuardManageLayer::_update() {
    for (const auto& [id, card] : cards_) card->updateTime();
}

void GuardManageLayer::buyStrength(int guardId) {
    // A price of zero means there is nothing to refill, and no question is asked.
    const int price = rules::refillPrice(guardId).amount;
    if (price > 0) runAlertDialog(Alert::RefillStrength, price, guardId);
}

void GuardManageLayer::confirmBuy(int guardId, int agreed) {
    // The guard went on resting while the question was open.
    const int diamonds = std::min(agreed, rules::refillPrice(guardId).amount);
    if (diamonds == 0) return;
    if (!rules::refillStrength(guardId, rules::diamonds(diamonds))) return runBuyDiamond(entrance::Drop);
    updateMoneyOrExperienceOrDiamond(Currency::Diamonds, -diamonds);
    _update();
}

void GuardManageLayer::openLockConfirm(int guardId) {
    if (!rules::unlockGuardRow(guardId)) return runBuyDiamond(entrance::Drop);
    useDiamond(rules::UnlockPrice.amount);
    guardList();
}

void GuardManageLayer::jieguCallback(int guardId) {
    // Closes any room that a lesson has opened in the list before the question appears.
    list_->closeGap();
    runAlertDialog(Alert::DismissGuard, rules::salePrice(store::guard(guardId)), guardId);
}

void GuardManageLayer::refreshData(int guardId, int /*gold*/) {
    // Read before the transaction, which moves the tutorial on to the next step.
    const bool asLesson = isAtStep(step::Dismissal);
    // The tutorial step and the dismissal are saved together, so one can't be stored without the
    // other. The gold comes from the rule's result, not from the argument.
    const int gold = store::transaction([&] {
        if (asLesson) seveStep(step::Promotion);
        return rules::dismissGuard(guardId);
    });
    updateMoneyOrExperienceOrDiamond(Currency::Gold, gold);
    guardList();
    reportSale(networkUtil::Movement::GuardDismissed, networkUtil::OneGuard, gold);
    // Needs the rebuilt list. It also has to precede the notice, whose place is worked out from
    // where the first recruit's card stands once this lesson has scrolled to it.
    if (asLesson) rawRecruit2();
    alertPrompt(asLesson ? farewellInLesson() : screen.centre, anchor::Bottom, message(GuardSold, gold));
}

void GuardManageLayer::allBuyCallback() {
    const rules::GuardSale sale = rules::sellIdleGuards();
    alertPrompt(screen.centre, anchor::Bottom, message(SparesSold, static_cast<int>(sale.guardIds.size()), sale.gold));
    updateMoneyOrExperienceOrDiamond(Currency::Gold, sale.gold);
    guardList();
    list_->glideTo(0);
    reportSale(networkUtil::Movement::GuardsDismissed, networkUtil::SeveralGuards, sale.gold);
}

void GuardManageLayer::jinengCallback(int guardId) {
    endLesson();
    if (GlobalSchedule::highestLevelPassed() < SkillsOpenAtLevel) return alertPrompt2(message(SkillsClosed));
    // The id comes from a card's own button, so its card is in the map.
    GuardCard& card = *cardOf(guardId);
    // Where the card's foot will be once the card has glided to the top of the view: a top of 900
    // and a card 200 high give 700. The cover fills the screen below that height, and the dialog's
    // panel hangs from it.
    const double underCard = list_->box().top() - card.height();
    list_->glideTo(RowList::depthOf(card));
    listCover_->setContentSize({screen.size.width, underCard});
    listCover_->setVisible(true);
    sellAll_->setVisible(false);
    card.setButtonsVisible(false);
    open(make<GuardRefreshTechnical>(*this, guardId, underCard), {.from = Entrance::Bottom});
}

// Undoes what jinengCallback did to the cover, the sell button and the card's own buttons, so a
// change to one belongs in the other too.
void GuardManageLayer::setTouchEnabel(int guardId) {
    list_->glideTowards(list_->depth());
    listCover_->setVisible(false);
    sellAll_->setVisible(true);
    cardOf(guardId)->setButtonsVisible(true);
}

// The meaning of `gold` depends on the news: a shortfall of 200 arrives as 200, while a paid price
// of 500 arrives as -500 and is passed on as the change.
void GuardManageLayer::runBaseAlert(RerollNews news, int gold) {
    if (news == RerollNews::GoldMissing) return runAlertDialog(Alert::GoldMissing, gold);
    updateMoneyOrExperienceOrDiamond(Currency::Gold, gold);
    for (const auto& [id, card] : cards_) card->showFigures();
}

}  // namespace game
