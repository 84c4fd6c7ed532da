/*
 * Runs the dialog in which a guard's skills are locked and drawn again. A tap on a row flips that
 * slot's lock and updates the price, and the re-roll button passes the locks to the rules, which
 * decide the outcome. The dialog redraws its own rows and leaves the gold on display and the guard
 * cards to its delegate. Rows and locks share their indexes, so both must keep the order of the
 * guard's skill slots.
 */
#include "strategy/guards/GuardRefreshTechnical.h"

#include <utility>

#include "rules/Wallet.h"
#include "shell/bridge/networkUtil.h"
#include "strategy/help/ListTech.h"

namespace game {
namespace {

using News = GuardRefreshTechnicalDelegate::RerollNews;

constexpr auto Panel = "data_img_11_08_91.png";
constexpr auto PriceSign = "data_img_11_07.png";
constexpr ButtonArt Reroll{"data_img_11_02.png", "data_img_11_03.png"};
constexpr ButtonArt Help{"data_img_11_04.png", "data_img_11_05.png"};
constexpr int TouchPriority = -129;

void report(networkUtil::RerollStep step) {
    networkUtil::runEvent(networkUtil::Event::SkillReroll, step);
}

}  // namespace

// The delegate is kept by reference, so it has to outlive the dialog.
GuardRefreshTechnical::GuardRefreshTechnical(GuardRefreshTechnicalDelegate& delegate, int guardId, double panelTop)
    : BaseDialog(TouchPriority), delegate_(delegate), guardId_(guardId) {
    const auto panel = add(picture(Panel).anchor(anchor::Top).at(screen.centre.x, panelTop));
    addSkills(*panel);
    priceSign_ = add(picture(PriceSign).anchor(anchor::Right).at(panel->point(0.53, 0.36)));
    price_ =
        add(words(rules::rerollPrice(locks_).amount, font::Amount).anchor(anchor::Left).at(priceSign_->position()));
    addButtons(*panel);
    // The lesson waits until the dialog has arrived, because it points at parts that are still
    // moving before then.
    onceArrived([this] { initRaw(); });
    report(networkUtil::RerollOpened);
}

void GuardRefreshTechnical::addSkills(const Node& panel) {
    Point place = panel.point(0.038, 0.968);
    for (const store::SkillSlot& slot : store::skillSlots(guardId_)) {
        // A row needs a lock of its own, so no more rows are made than there are locks.
        if (rows_.size() == locks_.size()) break;
        // The index is captured by value before the row is added: the first row gets 0, the second
        // 1.
        const auto row = make<SkillRow>(slot.skill, [this, index = rows_.size()] { guardMenuCallback(index); });
        rows_.push_back(dialogMenu->add(row.anchor(anchor::TopLeft).at(place)));
        place.y -= 0.9 * row->height();
    }
}

void GuardRefreshTechnical::addButtons(const Node& panel) {
    const auto addButton = [&](ButtonArt art, Point place, std::function<void()> onTap) {
        return dialogMenu->add(button(art, std::move(onTap)).scale(0.9).at(place));
    };
    rerollButton_ = addButton(Reroll, panel.point(0.5, 0.26), [this] { reFreshCallback(); });
    helpButton_ = addButton(Help, panel.point(0.305, 0.11), [this] { menuCallback(); });
    addButton(art::Close, panel.point(0.695, 0.11), [this] { closeCallBack(); });
}

void GuardRefreshTechnical::refreshTech() {
    const auto slots = store::skillSlots(guardId_);
    // The slots are read in the same order as in addSkills, so each row keeps its slot.
    for (std::size_t index = 0; index < rows_.size(); ++index) rows_[index]->show(slots.at(index).skill);
}

void GuardRefreshTechnical::guardMenuCallback(std::size_t slot) {
    locks_[slot] = !locks_[slot];
    rows_[slot]->setLocked(locks_[slot]);
    price_->setNumber(rules::rerollPrice(locks_).amount);
}

void GuardRefreshTechnical::reFreshCallback() {
    // During the lesson the tap goes to the tutorial's own re-roll, and none of the paid path
    // below runs.
    if (lesson_->isRunning()) return rerollAsLesson();
    const Price price = rules::rerollPrice(locks_);
    switch (rules::rerollSkills(guardId_, locks_)) {
        // With every slot locked there is nothing to draw, so nothing is charged, shown or
        // reported.
        case rules::Reroll::AllLocked: break;
        case rules::Reroll::TooLittleGold:
            delegate_.runBaseAlert(News::GoldMissing, rules::shortfall(price));
            report(networkUtil::RerollLacksGold);
            break;
        case rules::Reroll::Done:
            refreshTech();
            // The delegate expects a change of the wallet, so a price of 300 is sent as -300.
            delegate_.runBaseAlert(News::Paid, -price.amount);
            reportReroll();
            break;
    }
}

void GuardRefreshTechnical::reportReroll() const {
    // The price is worked out again from the locks, so this must run before any lock changes.
    networkUtil::payMondy(networkUtil::Movement::SkillReroll, rules::rerollPrice(locks_).amount,
                          GlobalSchedule::gold());
    report(networkUtil::Rerolled);
}

void GuardRefreshTechnical::menuCallback() {
    // This dialog is the help list's delegate; its techCallback runs initRaw again.
    open(make<ListTech>(*this, HelpTab::Skills), entrance::FromRight);
}

void GuardRefreshTechnical::closeCallBack() {
    // Tells the delegate which guard's card to give its buttons back to before the dialog closes.
    delegate_.setTouchEnabel(guardId_);
    closeLayer();
}

}  // namespace game
