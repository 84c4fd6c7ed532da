/*
 * Selects the guards for a game, keeps the team in the store and takes what a start costs.
 * fitGuards filters the candidates, and both teamSize and chooseTeam build on it, so there are
 * never more slots than candidates. chooseTeam has to run before payForStart, which reads the
 * stored team back and charges it.
 */
#include "rules/Team.h"

#include <algorithm>

#include "rules/Boosters.h"
#include "rules/Guards.h"
#include "rules/Recruits.h"
#include "rules/Upgrades.h"
#include "shell/GlobalSchedule.h"
#include "shell/TeamLimits.h"
#include "shell/store/Database.h"
#include "shell/store/Player.h"

namespace rules {
namespace {

using game::GlobalSchedule;
using store::Guard;

constexpr int IntroductionLevel = 34;

bool contains(const std::vector<Guard>& guards, int id) {
    return std::ranges::find(guards, id, &Guard::id) != guards.end();
}

/// Dearest first.
std::vector<Guard> fitGuards(const Mission& mission) {
    std::vector<Guard> guards = store::guardsByCost();
    std::erase_if(guards, [&](const Guard& guard) {
        // Tested first, so the introduction's exception for exhausted guards doesn't let in guards
        // from other cities.
        if (mission.cityTask && guard.cityId != mission.targetId) return true;
        return guard.strength <= 0 && !introducesTeam(mission);
    });
    return guards;
}

}  // namespace

bool introducesTeam(const Mission& mission) {
    return mission.targetId == IntroductionLevel && GlobalSchedule::isAtStep(game::step::TeamLesson);
}

void initNewGuard() {
    // With a guard already there, neither the store nor the tutorial step is touched.
    if (!store::guardsByCost().empty()) return;
    store::transaction([] {
        recruitFirstGuard();
        // In memory the step moves on only when the lesson ends.
        store::setTutorialStep(game::step::BeforeGiftGuard);
    });
}

int teamSize(const Mission& mission) {
    // Outside city tasks the limit is 0 until the upgrade is in play, and then nobody goes.
    const int limit = mission.cityTask ? game::LargestTeam : activeEffect(game::Upgrade::TeamLimit);
    return std::min({static_cast<int>(fitGuards(mission).size()), limit, game::LargestTeam});
}

std::vector<Guard> chooseTeam(const Mission& mission) {
    const std::vector<Guard> fit = fitGuards(mission);
    const std::vector<Guard> previous = store::team();
    std::vector<Guard> team;
    // Looks at the team as filled so far, so no guard gets two slots.
    const auto isAvailable = [&](const Guard& guard) { return contains(fit, guard.id) && !contains(team, guard.id); };
    for (int slot = 0, size = teamSize(mission); slot < size; ++slot) {
        const bool stays = slot < std::ssize(previous) && isAvailable(previous[slot]);
        // The search always finds someone: the size is at most the number of fit guards, and each
        // slot uses one. If A, B and C went last and B is exhausted, fit guards D, A, C give A, D,
        // C.
        team.push_back(stays ? previous[slot] : *std::ranges::find_if(fit, isAvailable));
    }
    store::setTeam(mission.targetId, team);
    return team;
}

void swapTeamMember(const Mission& mission, int leavingId, int joiningId) {
    store::transaction([&] {
        // The leaving guard goes first, so the team is never one too large in between.
        store::removeFromTeam(leavingId);
        store::addToTeam(mission.targetId, joiningId);
    });
}

StrengthsAtStart strengthsOf(const std::vector<Guard>& team) {
    StrengthsAtStart strengths;
    for (const Guard& guard : team) strengths.emplace(guard.id, guard.strength);
    return strengths;
}

StrengthsAtStart payForStart(const Mission& mission, const game::BoosterFlags& boosters) {
    return store::transaction([&] {
        const std::vector<Guard> team = store::team();
        if (!mission.effortless) spendStrength(team);
        changeBoosterStocks(boosters, -1);
        // The list was loaded before the strength was taken, so it still holds the old values: a
        // guard who went from 3 to 2 is reported with 3.
        return strengthsOf(team);
    });
}

}  // namespace rules
