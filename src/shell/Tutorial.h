#pragma once

namespace game {

/// The tutorial advances on three step counters at once.
enum class Track {
    Main = 2,    ///< leads through the levels and from screen to screen
    Cities = 3,  ///< cities, guards and exploration; its last step ends the tutorial
    Hammer = 4,  ///< the lesson on the first upgrade's hammer
};

/// A place on a track. Its number is what the save holds.
struct TutorialStep {
    Track track;
    int number;

    friend constexpr bool operator==(const TutorialStep&, const TutorialStep&) = default;
};

/// Every step, named for what is due while its track stands there.
namespace step {

inline constexpr TutorialStep FirstLevel{Track::Main, 1};
inline constexpr TutorialStep GaugeLesson{Track::Main, 2};    ///< on level 13
inline constexpr TutorialStep HammerLesson{Track::Main, 4};   ///< on level 15
inline constexpr TutorialStep UpgradeNotice{Track::Main, 5};  ///< after it
inline constexpr TutorialStep ToUpgrades{Track::Main, 6};
inline constexpr TutorialStep ColourChangeLesson{Track::Main, 7};  ///< on level 20
inline constexpr TutorialStep ColourChangeTaught{Track::Main, 8};  ///< until level 22 begins
inline constexpr TutorialStep BeforeCities{Track::Main, 9};        ///< until level 24 is won, and after the first task
inline constexpr TutorialStep ToCities{Track::Main, 10};
inline constexpr TutorialStep OilLesson{Track::Main, 11};        ///< on level 26
inline constexpr TutorialStep BeforeExploring{Track::Main, 12};  ///< until level 31 is won
inline constexpr TutorialStep ToExploration{Track::Main, 15};
inline constexpr TutorialStep TeamLesson{Track::Main, 16};       ///< before level 34
inline constexpr TutorialStep BeforeGiftGuard{Track::Main, 17};  ///< until level 35 is won
inline constexpr TutorialStep ToGiftGuard{Track::Main, 18};

inline constexpr TutorialStep FirstLevy{Track::Cities, 1};
inline constexpr TutorialStep FirstTask{Track::Cities, 2};
inline constexpr TutorialStep Dismissal{Track::Cities, 3};  ///< of one of that task's recruits
inline constexpr TutorialStep Promotion{Track::Cities, 4};  ///< of another
inline constexpr TutorialStep Stationing{Track::Cities, 5};
inline constexpr TutorialStep AutoTask{Track::Cities, 6};
inline constexpr TutorialStep FirstProbes{Track::Cities, 7};
inline constexpr TutorialStep FirstBattle{Track::Cities, 8};
inline constexpr TutorialStep SecondBattle{Track::Cities, 9};
inline constexpr TutorialStep SecondCity{Track::Cities, 10};
inline constexpr TutorialStep GiftGuard{Track::Cities, 11};
inline constexpr TutorialStep Encyclopedia{Track::Cities, 12};
inline constexpr TutorialStep Reroll{Track::Cities, 13};

inline constexpr TutorialStep BeforeOwnHammer{Track::Hammer, 0};  ///< until level 14 is won
inline constexpr TutorialStep OwnHammerLesson{Track::Hammer, 1};  ///< on the first level after the upgrades
inline constexpr TutorialStep OwnHammerTaught{Track::Hammer, 2};

}  // namespace step

/// The rows that the first task's three recruits get.
namespace firstRecruits {
inline constexpr int Promoted = 1;
inline constexpr int Dismissed = 2;
inline constexpr int Last = 3;
}  // namespace firstRecruits

/// The city that the tutorial's take-over brings.
inline constexpr int SecondCityId = 2;

}  // namespace game
