/*
 * Takes a city from discovery to ownership. A paid probe makes one weighted draw that yields a
 * city, a recruited guard or nothing. A found city lives only in the returned value until it is
 * placed in a position, where its battles are fought, and a conquered position can then be moved
 * into a city slot. The steps that change the store do not call one another; the caller leads from
 * one to the next.
 */
#include "rules/Exploration.h"

#include <string>

#include "rules/Odds.h"
#include "rules/Prices.h"
#include "rules/Recruits.h"
#include "rules/Tasks.h"
#include "shell/GlobalSchedule.h"
#include "shell/Random.h"
#include "shell/store/Database.h"

namespace rules {
namespace {

using game::GlobalSchedule;

constexpr int CityGradeCount = 6;
constexpr int CityNameCount = 37;
constexpr int PositionCount = 3;
constexpr float SumOfShares = 1.49139F;
/// The chance of finding a city, and again that of finding a guard.
constexpr double FindOdds = 0.3;

/// The mix of single and double precision decides the weights' last digits.
int probeWeight(double share) {
    // A share of 0.5 becomes 0.3353, then 0.1006 after `FindOdds`, and a weight of 10057 once
    // truncated.
    const float fraction = static_cast<float>(share) / SumOfShares;
    return static_cast<int>(static_cast<float>(fraction * FindOdds) * static_cast<float>(Certainty));
}

/// A city's grade, or a guard's type counted on after the grades.
std::optional<int> getRandomValues() {
    return drawWeighted(probeWeights());
}

Find search() {
    const std::optional<int> outcome = getRandomValues();
    if (!outcome) return {};
    // Draws count from 1, so 1 to 6 are city grades and 8, for example, is guard type 2.
    if (*outcome <= CityGradeCount) return {findCity(*outcome), std::nullopt};
    return {std::nullopt, recruit(*outcome - CityGradeCount, RecruitSource::Probe)};
}

std::optional<int> slotForConquest() {
    // During the tutorial step the conquest goes to `SecondCityId` while that is not owned;
    // otherwise the first free slot is taken.
    const bool lesson = GlobalSchedule::isAtStep(game::step::SecondCity);
    return lesson && !store::city(game::SecondCityId).owned ? game::SecondCityId : store::firstFreeCity();
}

}  // namespace

std::vector<int> probeWeights() {
    const std::vector<double> shares = store::probeShares();
    std::vector<int> weights;
    // Runs through the shares twice, first for cities and then for guards, so both halves have
    // equal weights.
    for (std::size_t index = 0; index < 2 * shares.size(); ++index) {
        weights.push_back(probeWeight(shares[index % shares.size()]));
    }
    return weights;
}

std::optional<Find> probe() {
    // An empty optional means that the gold was short. A paid search without luck returns a `Find`
    // with both members empty.
    return store::transaction([] { return spend(ProbePrice) ? std::optional(search()) : std::nullopt; });
}

FoundCity findCity(int grade) {
    return {grade, game::random(1, CityNameCount)};
}

Placement placeCity(const FoundCity& city) {
    for (int id = 1; id <= PositionCount; ++id) {
        const store::CityPosition position = store::cityPosition(id);
        // Tested before occupancy, so a locked position is never skipped in favour of a later one.
        if (position.locked) return {Placement::Outcome::NextPositionLocked};
        if (position.occupied) continue;
        const store::CityGrade grade = store::cityGrade(city.grade);
        store::occupyPosition(id, city.grade, city.name, game::random(grade.start, grade.peak), grade.battles);
        return {Placement::Outcome::Placed, id};
    }
    return {Placement::Outcome::AllPositionsTaken};
}

bool unlockPosition(int positionId) {
    return store::transaction([&] {
        if (!store::cityPosition(positionId).locked || !spend(UnlockPrice)) return false;
        store::unlockPosition(positionId);
        return true;
    });
}

int battleDifficulty(int battlesNeeded, int battlesWon) {
    const std::string digits = std::to_string(store::cityGradeWithBattles(battlesNeeded).difficulties);
    // Each decimal digit is one battle's difficulty, from the left: 245 gives 2 before the first
    // win, 5 after two wins and 0 after three.
    return battlesWon >= 0 && battlesWon < std::ssize(digits) ? digits[battlesWon] - '0' : 0;
}

TakeOver takeOver(int cityId) {
    const store::CityPosition position = store::cityPositionPlayedAs(cityId);
    if (!position.conquered()) return TakeOver::NothingConquered;
    // Asked before looking for a slot, so that `NoFreeSlot` is left for a player who owns fewer
    // cities than the limit.
    if (store::countOwnedCities() >= GlobalSchedule::cityCount) return TakeOver::AllCitiesOwned;
    const std::optional<int> slot = slotForConquest();
    if (!slot) return TakeOver::NoFreeSlot;
    // The city's first task comes with it, as the owned cities would draw it on sight.
    store::transaction([&] {
        store::occupyCity(*slot, position.grade, position.name, position.flourishing);
        // `position` is a local copy, so its fields outlive the clearing of the stored row.
        store::clearPosition(position.id);
        pendingTask(*slot);
    });
    GlobalSchedule::start();
    return TakeOver::Done;
}

}  // namespace rules
