/*
 * Keeps the run's global state in step with the save. Money, boosters and tutorial steps are
 * written to the store first and then mirrored in static members, from which the accessors read.
 * The load methods copy the other way, and they have to run before the mirrors are used, because
 * later changes are computed from the mirrored values. Payment answers take another path: they
 * stay in memory, in the mailbox members.
 */
#include "shell/GlobalSchedule.h"

#include <algorithm>
#include <limits>

#include "engine/Services.h"
#include "engine/Settings.h"
#include "shell/Random.h"
#include "shell/bridge/PayCodes.h"
#include "shell/store/Cities.h"
#include "shell/store/Database.h"
#include "shell/store/Guards.h"
#include "shell/store/Player.h"

namespace game {
namespace {

// Returns a reference, so that reading and writing a step share one mapping from track to counter.
int& stepOf(Track track) {
    if (track == Track::Main) return GlobalSchedule::globalStepHome2;
    return track == Track::Cities ? GlobalSchedule::globalStepHome3 : GlobalSchedule::globalStepHome4;
}

}  // namespace

void GlobalSchedule::reset() {
    store::close();
    randno = 0;
    loadingNum = 1;
    isSound = isBackMusic = isRawRecruit = isLogin = dailyGiftCounted = is12Lingqu = isSuccessMoneyUpdate = false;
    isFirstAnim = isSuccessGits = true;
    globalStepHome2 = globalStepHome3 = globalStepHome4 = 0;
    ulalArray = useMdaic = globalUpArray = globalUpArray2 = {};
    foreverProp = {};
    zhengshouArray2 = {};
    updateGradeNum = giftsNum = giftsNum2 = 0;
    isXinshoulibao = isChaozhilibao = isxhlibao = 0;
    listenMoneyUpdateType = listenMoneyUpdate = listenMoneyUpdateNumberInt = 0;
}

void GlobalSchedule::start() {
    for (int id = 1; id <= cityCount; ++id) zhengshouArray2[id - 1] = store::city(id).owned;
}

void GlobalSchedule::loadPlayerRecord() {
    const store::PlayerRecord record = store::playerRecord();
    useMdaic[GoldSlot] = record.gold;
    useMdaic[DiamondSlot] = record.diamonds;
    useMdaic[FirstPurchaseSlot] = record.firstPurchase;
}

void GlobalSchedule::saveMoney(Currency currency, int amount) {
    int& held = useMdaic[currency == Currency::Gold ? GoldSlot : DiamondSlot];
    // The bounds keep the balance between 0 and the largest int. With 30 held, an amount of -50
    // becomes -30, and the save gets that same clamped change, so both copies end at 0.
    const int change = std::clamp(amount, -held, std::numeric_limits<int>::max() - held);
    store::addMoney(currency, change);
    held += change;
}

void GlobalSchedule::giftsNumUpdate() {
    if (firstPurchase() != FirstPurchase::NotMade) return;
    store::setFirstPurchase(static_cast<int>(FirstPurchase::BonusWaiting));
    // Brings the new flag into memory, so the next purchase returns at the check above and the
    // bonus is counted once in the badge.
    loadPlayerRecord();
    ++giftsNum;
}

void GlobalSchedule::loadForeverProps() {
    for (const Booster booster : Boosters) foreverProp[slotOf(booster)] = store::boosterStock(booster);
}

void GlobalSchedule::saveForeverProp(Booster booster, int delta) {
    // With a stock of 1, a delta of -3 stores 0.
    const int stock = std::max(0, getForeverProp(booster) + delta);
    store::setBoosterStock(booster, stock);
    foreverProp[slotOf(booster)] = stock;
}

int GlobalSchedule::getStep(Track track) {
    return stepOf(track);
}

void GlobalSchedule::seveStep(TutorialStep step) {
    store::setTutorialStep(step);
    stepOf(step.track) = step.number;
}

void GlobalSchedule::finishTutorial() {
    store::setTutorialFinished();
    // From here `isAtStep` is false for every step, although the step counters keep their last
    // values.
    isRawRecruit = false;
}

void GlobalSchedule::updateStrength(int guardId, int strength) {
    if (guardId < 1 || guardId > _guardNum || strength < 0 || strength > fullStrength) return;
    store::setGuardStrength(guardId, strength);
}

void GlobalSchedule::updateListenMoney(int purchaseNumber, int result) {
    // The mailbox holds one answer: an accepted one overwrites its predecessor, a dropped one
    // leaves it untouched.
    if (result != PaymentFailed && result != PaymentMade) return;
    isSuccessMoneyUpdate = result == PaymentMade;
    listenMoneyUpdateNumberInt = purchaseNumber;
    listenMoneyUpdate = 1;
}

int GlobalSchedule::random(int a, int b) {
    return game::random(a, b);
}

int GlobalSchedule::getleng(const std::string& key) {
    return engine::settings().integer(key);
}

void GlobalSchedule::setleng(const std::string& key, int value) {
    engine::settings().set(key, value);
}

}  // namespace game
