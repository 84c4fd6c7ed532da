#pragma once

// The steps of the tutorial that lead through the guard screen and its dialogs.
namespace game::guardStep {

// On the cities' track.
inline constexpr int Dismissing = 3;
inline constexpr int Promotion = 4;
inline constexpr int Stationing = 5;
inline constexpr int Stationed = 6;
inline constexpr int GiftDue = 11;
inline constexpr int Encyclopedia = 12;
inline constexpr int Reroll = 13;

// On the main track.
inline constexpr int MainAfterPromotion = 10;
inline constexpr int MainAtSkills = 18;

/// The guards that the tutorial's first task brings.
inline constexpr int PromotedGuard = 1;
inline constexpr int SpareGuard = 2;
inline constexpr int LastRecruit = 3;

}  // namespace game::guardStep
