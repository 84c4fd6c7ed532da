/*
 * Sets out a player's day as one fixed table of named functions, run in order by the tests. The
 * first errand writes an advanced, rich save straight into the store, and the later ones go
 * through the rules. Their results are dropped, so a refused errand shows only in a save that
 * hasn't changed.
 */
#include "robustness/Errands.h"

#include "rules/Boosters.h"
#include "rules/Cities.h"
#include "rules/Exploration.h"
#include "rules/Gifts.h"
#include "rules/Guards.h"
#include "rules/Levels.h"
#include "rules/Purchases.h"
#include "rules/Recruits.h"
#include "rules/Settlement.h"
#include "rules/Skills.h"
#include "rules/Tasks.h"
#include "rules/Team.h"
#include "rules/Upgrades.h"
#include "shell/Date.h"
#include "shell/Random.h"
#include "shell/StartData.h"
#include "shell/bridge/PayCodes.h"
#include "shell/store/Database.h"
#include "support/GameTest.h"

namespace robustness {
namespace {

using namespace rules;
using game::Booster;
using game::Upgrade;

constexpr int HomeCity = 1;
constexpr int Champion = 1;
constexpr int Idler = 2;
constexpr int FirstCamp = 10;
constexpr int LockedGuardRow = 31;
constexpr int LockedCitySlot = 6;
// becomeVeteran passes the levels up to 61 - 1 = 60, so this one is the next to play.
constexpr Mission NextLevel{.targetId = 61};

void becomeVeteran() {
    // A fixed seed makes the draws alike in every process, since KillTest compares a killed
    // process's save with those of its own rehearsal.
    game::seedRandom(1);
    // One transaction, because KillTest accepts only the save from before an errand or the one
    // from after it.
    store::transaction([] {
        support::save::passLevels(NextLevel.targetId - 1);
        support::save::finishTutorial();
        support::save::setMoney(500000, 5000);
        for (const int type : {6, 1, 1}) recruit(type, RecruitSource::Task);
        store::addGuardAbility(Champion, 5000);
        store::setGuardStrength(Idler, 0);
        store::occupyPosition(1, 1, 1, 50, 1);
    });
    // The writes above went to the store, so the state in memory is read again once they are
    // through.
    game::loadGlobalState();
}

// Tests rely on the order: FailedWriteTest sets up with the first entry and fills the disk during
// the second, a purchase. A levy comes before the end of its cooldown, and HomeCity is given up
// last because earlier errands need it.
constexpr Errand Errands[]{
    {"become a veteran", becomeVeteran},
    {"buy a first pack", [] { receivePurchaseAnswer(static_cast<int>(Pack::Starter), game::PaymentMade); }},
    {"buy another pack", [] { receivePurchaseAnswer(static_cast<int>(Pack::Hero), game::PaymentMade); }},
    {"pay by the second path", [] { receivePayHelperAnswer("004", "success"); }},
    {"claim the bonus", [] { std::ignore = claimFirstPurchaseBonus(); }},
    {"claim the free gift", [] { std::ignore = claimFreeGift(); }},
    {"claim a level gift", [] { std::ignore = claimLevelGift(); }},
    {"make up for a missed day", [] { std::ignore = claimDailyGift(2, game::getNewDatex(game::today(), 5).number()); }},
    {"buy gold", [] { std::ignore = exchange({.diamonds = 10, .gold = 5000}); }},
    {"buy a booster", [] { std::ignore = buyBooster(Booster::Colour); }},
    {"buy an upgrade", [] { std::ignore = buyUpgrade(Upgrade::LevyTime); }},
    {"choose a team", [] { chooseTeam(NextLevel); }},
    {"start a level",
     [] {
         payForStart(NextLevel, {true, true, true});
     }},
    {"skip it", [] { std::ignore = payToSkip(NextLevel.targetId); }},
    {"levy", [] { std::ignore = levy(HomeCity); }},
    {"end the cooldown", [] { std::ignore = endLevyCooldown(HomeCity, diamonds(3)); }},
    {"station a guard", [] { stationGuard(HomeCity, Champion, 0); }},
    {"draw a task", [] { pendingTask(HomeCity); }},
    {"start it", [] { std::ignore = startAutoTask(HomeCity); }},
    {"settle it", [] { settleTask(HomeCity, 1, {}); }},
    {"refill a guard", [] { std::ignore = refillStrength(Champion, refillPrice(Champion)); }},
    {"re-roll his skills", [] { std::ignore = rerollSkills(Champion, {}); }},
    {"sell the idle guards", [] { sellIdleGuards(); }},
    {"unlock a guard's place", [] { std::ignore = unlockGuardRow(LockedGuardRow); }},
    {"unlock a city's slot", [] { std::ignore = unlockCitySlot(LockedCitySlot); }},
    {"scout", [] { std::ignore = probe(); }},
    {"choose a team for a battle", [] { chooseTeam({.targetId = FirstCamp}); }},
    {"win it", [] { settleBattle(FirstCamp, 1, {}); }},
    {"take the city over", [] { std::ignore = takeOver(FirstCamp); }},
    {"give the first one up", [] { giveUpCity(HomeCity); }},
};

}  // namespace

std::span<const Errand> errands() {
    return Errands;
}

}  // namespace robustness
