/*
 * Books a won battle or a finished task in the store, each in one transaction, and returns a
 * summary of what was granted. Both go through rewardTeam, which copies each guard before adding
 * his experience. settleTask then derives grade rises from those copies, raises the city's
 * figures, recruits and deletes the task, whose values it has to read first.
 */
#include "rules/Settlement.h"

#include <algorithm>
#include <array>

#include "rules/Cities.h"
#include "rules/Recruits.h"
#include "shell/GlobalSchedule.h"
#include "shell/store/Database.h"
#include "shell/store/Tasks.h"

namespace rules {
namespace {

using store::Guard;

constexpr std::array FirstRecruitTypes{2, 1, 1};

/// A guard of whom the start knew nothing had his point taken, and has got none back since.
int strengthBefore(const Guard& guard, const StrengthsAtStart& atStart) {
    const auto known = atStart.find(guard.id);
    if (known != atStart.end()) return known->second;
    // A guard now at 2 is taken to have had 3, but not more than full strength.
    return std::min(guard.strength + 1, game::GlobalSchedule::fullStrength);
}

std::vector<GuardReward> rewardTeam(int targetId, int grade, const StrengthsAtStart& atStart) {
    std::vector<GuardReward> rewards;
    for (const Guard& guard : store::teamSentTo(targetId)) {
        rewards.push_back({.guard = guard,
                           .experience = store::experienceReward(grade, guard.type),
                           .strengthBefore = strengthBefore(guard, atStart)});
        // Changes the store only. The copy in the list keeps the old experience, which raiseGrade
        // relies on.
        store::addGuardExperience(guard.id, rewards.back().experience);
    }
    return rewards;
}

// Compares the grade reached before the reward with the one after it: 90 experience and a reward
// of 20 look up 90 and 110. A guard that already included the reward would have it counted twice.
// Several grades can be gained at once; only the last is stored.
std::optional<GradeRise> raiseGrade(const Guard& guard, int reward) {
    const auto gradeAt = [&](int experience) {
        // Experience too low for any stored grade counts as grade 1.
        return store::guardGradeReached(guard.type, experience).value_or(store::GuardGrade{.grade = 1});
    };
    const store::GuardGrade before = gradeAt(guard.experience);
    const store::GuardGrade after = gradeAt(guard.experience + reward);
    if (after.grade <= before.grade) return std::nullopt;
    store::setGuardGrade(guard.id, after.grade);
    // A sale price is the guard's own cost plus that of his grade.
    return GradeRise{before.grade, after.grade, guard.cost + before.cost, guard.cost + after.cost};
}

void rewardCity(int cityId, const store::Task& task) {
    const store::City city = store::city(cityId);
    // Each sum is cut off at its limit, and the limit for flourishing depends on the city's grade.
    store::setCityFigures(cityId, std::min(city.popularFeelings + task.minxin, MostPopularFeelings),
                          std::min(city.flourishing + task.jingyan, store::cityGrade(city.grade).peak));
}

std::vector<int> recruitTypes(const store::Task& task) {
    // The first task brings types 2, 1 and 1, whatever number of recruits the stored task holds.
    if (game::GlobalSchedule::isAtStep(game::step::FirstTask))
        return {FirstRecruitTypes.begin(), FirstRecruitTypes.end()};
    std::vector<int> types;
    while (std::ssize(types) < task.recruits) types.push_back(getGuardType(task.jibie));
    return types;
}

}  // namespace

std::vector<GuardReward> settleBattle(int cityId, int difficulty, const StrengthsAtStart& atStart) {
    return store::transaction([&] {
        store::addBattleWon(cityId);
        return rewardTeam(cityId, difficulty, atStart);
    });
}

TaskSettlement settleTask(int cityId, int taskGrade, const StrengthsAtStart& atStart) {
    return store::transaction([&] {
        // Without a stored task a default one stands in, and the team is still rewarded by the
        // grade passed in.
        const store::Task task = store::task(cityId).value_or(store::Task{});
        TaskSettlement settlement{rewardTeam(cityId, taskGrade, atStart), task.minxin, task.jingyan, {}};
        for (GuardReward& reward : settlement.team) reward.rise = raiseGrade(reward.guard, reward.experience);
        rewardCity(cityId, task);
        for (const int type : recruitTypes(task)) {
            // Each recruit uses up a row, so a later one may find none; he is then missing from
            // the list.
            if (const auto guard = recruit(type, RecruitSource::Task)) settlement.recruits.push_back(*guard);
        }
        // Once the task is gone, pendingTask draws a new one for the city.
        store::deleteTask(cityId);
        return settlement;
    });
}

}  // namespace rules
