/*
 * Builds the in-memory state at launch from the save and the settings. The save is read inside one
 * transaction, and its results feed the later steps: the upgrades and gifts badges need the
 * highest level passed, and the start data for Java needs the loaded upgrade effects and the
 * free-gift flag. After that the launch is counted and the state of the gift packs is set.
 */
#include "shell/StartData.h"

#include <fmt/format.h>

#include "shell/Date.h"
#include "shell/GlobalSchedule.h"
#include "shell/SettingKeys.h"
#include "shell/bridge/DataSynchroniz.h"
#include "shell/store/Database.h"
#include "shell/store/Gifts.h"
#include "shell/store/Guards.h"
#include "shell/store/Levels.h"
#include "shell/store/Player.h"
#include "shell/store/Upgrades.h"

namespace game {
namespace {

using State = GlobalSchedule;

/// Once bought, the hero pack is offered again at every third launch.
constexpr int HeroPackCycle = 3;

void loadTutorial() {
    const store::TutorialRecord tutorial = store::tutorialRecord();
    State::isRawRecruit = !tutorial.finished;
    // The step counters keep their initial 0 once the tutorial is finished, since `isAtStep`
    // checks the running flag first.
    if (tutorial.finished) return;
    State::globalStepHome2 = tutorial.mainStep;
    State::globalStepHome3 = tutorial.citiesStep;
    State::globalStepHome4 = tutorial.hammerStep;
}

void loadUpgrades() {
    for (const Upgrade upgrade : Upgrades) {
        // An upgrade without a matching grade record falls back to a default-constructed one
        // instead of stopping the load.
        const auto current = store::upgradeGrade(upgrade, store::boughtGrade(upgrade)).value_or(store::UpgradeGrade{});
        State::globalUpArray[indexOf(upgrade)] = current.effect;
        State::globalUpArray2[indexOf(upgrade)] = current.grade;
    }
    State::updateGradeNum = store::countOpenUpgrades(State::highestLevelPassed());
}

void loadGifts() {
    const auto levelGift = store::nextLevelGift();
    // Reads the mirrored player record, so `loadPlayerRecord` has to come first.
    const bool bonusWaiting = State::firstPurchase() == FirstPurchase::BonusWaiting;
    State::isSuccessGits = store::isFreeGiftTaken();
    State::isLogin = State::dailyGiftCounted = store::hasOpenDailyGiftOn(today().number());
    State::giftsNum2 = levelGift && levelGift->level <= State::highestLevelPassed();
    // Each flag adds 0 or 1: an open daily gift and a waiting bonus without a reachable level gift
    // make 2.
    State::giftsNum = State::isLogin + State::giftsNum2 + bonusWaiting;
}

void loadSwitches() {
    // The settings store the "off" state, so a key never written reads as 0 and leaves sound on.
    State::isSound = State::getleng(setting::SoundOff) == 0;
    State::isBackMusic = State::getleng(setting::MusicOff) == 0;
    State::isFirstAnim = State::getleng(setting::IntroSeen) == 0;
}

void loadGiftPacks() {
    State::isXinshoulibao = 0;
    State::isChaozhilibao = State::getleng(setting::ValuePackBought);
    State::isxhlibao = State::getleng(setting::StarterPackBought);
    State::is12Lingqu = false;
    if (State::getleng(setting::HeroPackBought) == 0) return;
    const int launches = State::getleng(setting::HeroPackLaunches);
    // Stored counts 0 and 1 suppress the offer and become 1 and 2; a stored 2 allows it and goes
    // back to 0, which makes the cycle three launches long.
    State::is12Lingqu = launches < HeroPackCycle - 1;
    State::setleng(setting::HeroPackLaunches, State::is12Lingqu ? launches + 1 : 0);
}

}  // namespace

void loadGlobalState() {
    store::transaction([] {
        // Comes before the upgrades and gifts, which compare against this level.
        State::setHighestLevelPassed(store::highestLevelPassed());
        State::loadPlayerRecord();
        State::loadForeverProps();
        State::start();
        loadTutorial();
        loadUpgrades();
        loadGifts();
    });
    loadSwitches();
    DataSynchroniz::initJavaData(State::upgradeEffect(Upgrade::LevyTime),
                                 fmt::format("{}", fmt::join(store::guardStrengths(), ",")),
                                 State::highestLevelPassed(), !State::isSuccessGits);
    State::writeNotes(Note::Launch);
    loadGiftPacks();
}

}  // namespace game
