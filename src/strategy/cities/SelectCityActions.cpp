/*
 * Carries out what the player asks for on the city screen: levies, tasks, auto tasks, stationing
 * guards, and giving up or unlocking cities. A tap on a card arrives as a callback; the rules
 * decide and store the outcome, and the handler then updates the card, plays a show or opens a
 * dialog. Where a dialog asks for consent first, a second method does the work, as `confirmBuy`
 * does for a cooldown. Several handlers also move the lesson on, and shows keep touches off until
 * their closing callback.
 */
#include "flow/StartGame.h"
#include "flow/SuccessDialog.h"
#include "rules/Cities.h"
#include "rules/Prices.h"
#include "rules/Tasks.h"
#include "shell/bridge/networkUtil.h"
#include "shell/store/Database.h"
#include "strategy/cities/SelectCityLayer.h"
#include "strategy/cities/Shows.h"
#include "strategy/guards/GuardManageLayer.h"
#include "strategy/guards/GuardSelectDialog.h"

namespace game {
namespace {

using Milestone = networkUtil::Milestone;

constexpr auto LastCityStays = "key60";

void reportLevy(networkUtil::LevyOutcome outcome) {
    networkUtil::runEvent(networkUtil::Event::Levy, outcome);
}

void reportAutoTask(int cityId, Milestone milestone, int reason = 0) {
    networkUtil::setLevel(networkUtil::Play::AutoTask, cityId, milestone, reason);
}

// Meant for refusals alone: whatever is neither `TooWeak` nor `NoRoom` is told as an exhausted
// guard.
Alert alertFor(rules::AutoTask::Outcome refusal) {
    using enum rules::AutoTask::Outcome;
    if (refusal == TooWeak) return Alert::GuardsTooWeak;
    return refusal == NoRoom ? Alert::NoRoomForRecruits : Alert::GuardExhausted;
}

}  // namespace

void SelectCityLayer::menuMoneyCallback(int cityId) {
    const rules::Levy levy = rules::levy(cityId);
    // The lesson's next caption waits for the show of the levied gold, which it would cover.
    const bool showFollows = levy.outcome == rules::Levy::Outcome::Collected && lesson_->isRunning();
    // A held lesson is moved on by `runMoneyAction` when its show ends. This must come before
    // `complain` is read, so that a lesson which ends with this tap no longer silences the alerts.
    showFollows ? lesson_->hold() : lesson_->next();
    // A lesson that is taken again after a restart may find nothing to collect, and goes on all the same.
    const bool complain = !lesson_->isRunning();
    switch (levy.outcome) {
        case rules::Levy::Outcome::Collected:
            card(cityId).updatePopularFeelings(levy.popularFeelings);
            card(cityId).setZhengshouTime();
            _baseUpdate1();
            runMoneyAction(cityId, levy.gold);
            // The last argument is the gold held now less the levy: with 500 now and 80 levied,
            // 420 is passed.
            networkUtil::payMondy(networkUtil::Movement::Levy, levy.gold, GlobalSchedule::gold() - levy.gold);
            return reportLevy(networkUtil::Levied);
        case rules::Levy::Outcome::NoFeelingsLeft:
            if (complain) runAlertDialog(Alert::NoGoodwill);
            return reportLevy(networkUtil::NoFeelingLeft);
        case rules::Levy::Outcome::CoolingDown:
            // During a lesson a running cooldown is neither shown nor reported, whereas lost
            // goodwill is still reported.
            if (!complain) return;
            runAlertDialog(Alert::EndCooldown, levy.waitPrice.amount, cityId);
            return reportLevy(networkUtil::CooldownRunning);
    }
}

void SelectCityLayer::runMoneyAction(int cityId, int gold) {
    setTouchEnableds(false);
    add(make<LevyShow>(card(cityId).cityPicture().picture(), headBar().labelOf(Currency::Gold).position(),
                       [this, gold] {
                           setTouchEnableds(true);
                           updateMoneyOrExperienceOrDiamond(Currency::Gold, gold);
                           // A running lesson takes precedence: its next caption comes instead of
                           // the gold offer.
                           if (lesson_->isRunning()) return lesson_->next();
                           if (!GlobalSchedule::isNotes(Occasion::LevyCollected)) return;
                           open(routes.goldOffer(*this), entrance::DropInFront);
                       }));
}

void SelectCityLayer::confirmBuy(int cityId, int agreed) {
    // The cooldown ran on while the question was open.
    const int diamonds = std::min(agreed, rules::waitPrice(cityId).amount);
    // The lower of the agreed and the present price is charged: 5 agreed and 3 due costs 3. At 0
    // there is nothing left to buy off, so nothing is paid or reported.
    if (diamonds == 0) return;
    const Price price = rules::diamonds(diamonds);
    if (!rules::endLevyCooldown(cityId, price)) return runAlertDialog(Alert::DiamondsMissing, rules::shortfall(price));
    reportLevy(networkUtil::CooldownBoughtOff);
    updateMoneyOrExperienceOrDiamond(Currency::Diamonds, -diamonds);
    card(cityId).setZhengshouTime();
}

void SelectCityLayer::beginTaskCallback(int cityId) {
    lesson_->next();
    if (!rules::hasRoomForTask(cityId)) return runAlertDialog(Alert::NoRoomForRecruits);
    const PlayDescriptor task{
        .startMode = StartMode::Task, .targetId = cityId, .difficulty = store::city(cityId).grade};
    open(make<StartGame>(*this, task));
}

/// The guards' strength and the task's rewards are stored together at the tap; the show only tells of them.
void SelectCityLayer::autoTaskCallback(int cityId) {
    // The attempt is closed later by one of two reports: `Failed` below, or `Completed` from the
    // callback that is handed to the show.
    reportAutoTask(cityId, Milestone::Begun);
    std::optional<TaskWin> win;
    const rules::AutoTask task = store::transaction([&] {
        lesson_->next();
        // The grade is read before the start, so the win is settled for the task as it stood at
        // the tap.
        const int taskGrade = rules::pendingTask(cityId).jibie;
        rules::AutoTask started = rules::startAutoTask(cityId);
        if (started.outcome == rules::AutoTask::Outcome::Started)
            win = settleTaskWin(cityId, taskGrade, rules::strengthsOf(started.team));
        return started;
    });
    // `win` is filled only when the task has started, so an empty one means a refusal, and
    // `task.outcome` holds the reason.
    if (win) return autoTaskRunAction(cityId, task.team, std::move(*win));
    runAlertDialog(alertFor(task.outcome), 0, task.exhaustedGuardId);
    reportAutoTask(cityId, Milestone::Failed, static_cast<int>(task.outcome));
}

void SelectCityLayer::autoTaskRunAction(int cityId, const std::vector<store::Guard>& team, TaskWin win) {
    std::vector<Ref<Sprite>> portraits;
    for (const store::Guard& guard : team) {
        // A guard who has no post on this card is left out, so the show may get fewer portraits
        // than the team has members.
        if (const GuardPost* post = card(cityId).postOf(guard.id)) portraits.push_back(post->portrait());
    }
    const auto report = [cityId] { reportAutoTask(cityId, Milestone::Completed); };
    // The show plays the task that was done, which the card shows until the result is confirmed; the city's figures
    // and the guards' strength have changed already.
    const auto showResult = [this, win = std::move(win)] {
        setTouchEnableds(true);
        open(SuccessDialog::ofAutoTask(*this, win));
    };
    setTouchEnableds(false);
    add(make<AutoTaskShow>(portraits, card(cityId).task().taskPicture(), report, showResult));
    card(cityId).updateFigures();
}

void SelectCityLayer::menuCallback(int cityId, int slot, int guardId) {
    lesson_->next();
    open(make<GuardSelectDialog>(*this, GuardSelectDialog::Station{cityId, slot, guardId}));
    networkUtil::runEvent(networkUtil::Event::GuardStationed);
}

void SelectCityLayer::setPositionGuard(int fromCity, int cityId, int slot, int, int guardId) {
    // A guard who comes from no listed city has no post to clear.
    if (cards_.contains(fromCity)) {
        // The old post must be cleared before the new one is filled. In a move from slot 2 to slot
        // 0 of one city, a search made afterwards would find slot 0 first and remove the guard
        // just placed. Whoever held the new slot is cleared by `welcome` itself.
        if (GuardPost* former = card(fromCity).postOf(guardId)) former->vacate();
        card(fromCity).updateAutoTask();
    }
    card(cityId).post(slot).welcome(store::guard(guardId));
    card(cityId).updateAutoTask();
    if (!isAtStep(step::AutoTask)) return;
    // The caption speaks of the guard at his post: it waits, taking every touch, until the dialog has gone and he
    // stands there.
    lesson_->hold();
    updateBars();
    after(GuardPost::WalkInTime, [this] { initRawRecruit(); });
}

void SelectCityLayer::removeCityCallback(int cityId) {
    // Nothing is given up yet: the alert asks, and `backRemoveCity` does it. When the city can't
    // be given up, a prompt at the button says so.
    if (rules::canGiveUpCity()) return runAlertDialog(Alert::GiveUpCity, 0, cityId);
    alertPrompt(card(cityId).removeButton().worldBox().origin(), anchor::TopRight, message(LastCityStays));
}

void SelectCityLayer::backRemoveCity(int cityId) {
    rules::giveUpCity(cityId);
    rerefreshCity();
}

void SelectCityLayer::openLockConfirm(int cityId) {
    // A failed unlock leads to the diamond purchase, and neither the diamonds shown nor the list
    // is touched.
    if (!rules::unlockCitySlot(cityId)) return runBuyDiamond(entrance::Drop);
    useDiamond(rules::UnlockPrice.amount);
    rerefreshCity();
}

void SelectCityLayer::relaseToGM2(int guardId) {
    goTo(GuardManageLayer::scene(guardId), ScreenFade);
}

}  // namespace game
