/*
 * Gives a player a random past by way of the game's own rules and store. startAsVeteran writes it
 * all in one transaction and restarts the game after that has ended. Cities come before guards,
 * because a guard can be stationed only in a city that is already owned.
 */
#include "robustness/Careers.h"

#include "rules/Cities.h"
#include "rules/Exploration.h"
#include "rules/Guards.h"
#include "rules/Recruits.h"
#include "rules/Upgrades.h"
#include "shell/store/Database.h"
#include "support/GameTest.h"

namespace robustness {
namespace {

using game::GlobalSchedule;

int oneTo(int most, Dice& dice) {
    return 1 + static_cast<int>(dice.below(most));
}

void conquerCities(Dice& dice) {
    // City 1 is left out. A last id of 1 conquers nothing, and one of 4 takes cities 2, 3 and 4.
    for (int id = 2, last = oneTo(5, dice); id <= last; ++id) {
        const int grade = oneTo(6, dice);
        store::occupyCity(id, grade, id, store::cityGrade(grade).start);
    }
    std::ignore = rules::placeCity(rules::findCity(oneTo(3, dice)));
}

void hireGuards(Dice& dice) {
    rules::grantGiftGuard();
    for (int count = dice.among(std::array{0, 3, 10, 29}); count > 0; --count) {
        const int id = rules::recruit(oneTo(store::GuardTypeCount, dice), rules::RecruitSource::Task).value().id;
        store::setGuardStrength(id, dice.among(std::array{0, 1, 10, 10}));
        const store::City city = store::city(oneTo(GlobalSchedule::cityCount, dice));
        // The city is drawn from all of them, so many guards stay unstationed: theirs isn't owned
        // or has no free slot.
        if (city.owned && std::ssize(store::stationedGuards(city.id)) < store::cityGrade(city.grade).guardSlots) {
            rules::stationGuard(city.id, id, 0);
        }
    }
}

}  // namespace

void startAsVeteran(support::Player& player, int highestLevel, Dice& dice) {
    store::transaction([&] {
        support::save::passLevels(highestLevel);
        GlobalSchedule::setHighestLevelPassed(highestLevel);
        GlobalSchedule::finishTutorial();
        conquerCities(dice);
        hireGuards(dice);
        // For level 44 this makes 0 to 43 attempts. highestLevel must be at least 1, or there is
        // nothing to draw from.
        for (std::size_t grades = dice.below(highestLevel); grades > 0; --grades) {
            std::ignore = rules::buyUpgrade(dice.among(game::Upgrades), rules::UpgradeTerms::Free);
        }
        // Drawn in a statement of its own, since the order in which arguments are evaluated is
        // unspecified and two draws in one call could swap.
        const int gold = dice.among(std::array{0, 3000, 200000, 5000000});
        support::save::setMoney(gold, dice.among(std::array{0, 15, 300, 20000}));
    });
    player.restart();
}

}  // namespace robustness
