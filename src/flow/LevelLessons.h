#pragma once

#include <array>

#include "flow/tutorial/Captions.h"
#include "shell/Tutorial.h"

// The levels at which the tutorial speaks on the map and in the dialogs around a game.
namespace game::lesson {

/// After these levels the tutorial leads back to the map, and from there to a screen that has just opened.
struct Excursion {
    int level;
    TutorialStep due;
    TutorialStep onLeaving;
    int caption;
};

inline constexpr std::array Excursions{Excursion{24, step::BeforeCities, step::ToCities, caption::CityOfYourOwn},
                                       Excursion{31, step::BeforeExploring, step::ToExploration, caption::GoExploring},
                                       Excursion{35, step::BeforeGiftGuard, step::ToGiftGuard, caption::NewGuardWaits}};
inline constexpr int FirstUpgradeLevel = 15;

/// The level of the first lesson on the board. Its result leads straight on to the next level, and that level's
/// start dialog to its Start.
int firstLessonLevel();

/// Takes the step that a level's result would have taken, had the game not been quit while that was showing.
void catchUp();

/// Whether the tutorial is running and would show the solution of this level on a retry.
bool helpsOnRetry(int level);

}  // namespace game::lesson
