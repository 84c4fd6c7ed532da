#pragma once

#include <array>

#include "shell/Tutorial.h"

// The moments at which the tutorial speaks in the dialogs around a game.
namespace game::lesson {

struct Step {
    Track track;
    int number;
};

inline constexpr Step FirstLevel{Track::Main, 1};
inline constexpr Step UpgradeUnlocked{Track::Main, 5};
inline constexpr Step ToUpgrades{Track::Main, 6};
inline constexpr Step UpgradeBought{Track::Main, 7};
inline constexpr Step BeforeCities{Track::Main, 9};
inline constexpr Step ToCities{Track::Main, 10};
inline constexpr Step BeforeExploring{Track::Main, 12};
inline constexpr Step SecondUpgradeBought{Track::Main, 14};
inline constexpr Step ToExploration{Track::Main, 15};
inline constexpr Step TeamIntroduced{Track::Main, 17};
inline constexpr Step ToGiftGuard{Track::Main, 18};

inline constexpr Step FirstTask{Track::Cities, 2};
inline constexpr Step FirstRecruits{Track::Cities, 3};
inline constexpr Step FirstPromotion{Track::Cities, 4};
inline constexpr Step FirstBattle{Track::Cities, 8};
inline constexpr Step SecondBattle{Track::Cities, 9};
inline constexpr Step CityConquered{Track::Cities, 10};

inline constexpr Step HammerUnlocked{Track::Hammer, 1};
inline constexpr Step HammerLearnt{Track::Hammer, 8};

/// After these levels the tutorial leads back to the map, and from there to a screen that has just opened.
struct Excursion {
    int level;
    Step due;
    Step onLeaving;
    int caption;
};

inline constexpr std::array Excursions{Excursion{24, BeforeCities, ToCities, 20},
                                       Excursion{31, BeforeExploring, ToExploration, 58},
                                       Excursion{35, TeamIntroduced, ToGiftGuard, 74}};
inline constexpr int FirstUpgradeLevel = 15;

bool isAt(Step step);
void advanceTo(Step step);

/// Takes the step that a level's result would have taken, had the game not been quit while that was showing.
void catchUp();

/// Whether the tutorial is running and would show the solution of this level on a retry.
bool helpsOnRetry(int level);

}  // namespace game::lesson
