#pragma once

/// The z-orders of the play screen, from the back. All that moves is a child of the screen itself, so that the
/// tutorial can freeze it.
namespace game::play::depth {

inline constexpr int Background = -800;
inline constexpr int Frame = -1;
inline constexpr int Tile = 0;
inline constexpr int FirstBarrel = 1;
inline constexpr int Hud = 10;
inline constexpr int GuardName = 400;
inline constexpr int Gauge = 1001;
inline constexpr int House = 2000;
inline constexpr int ArrivingMoves = 2010;
inline constexpr int FireMark = 4000;
inline constexpr int Guard = 4005;
inline constexpr int Segment = 6000;
inline constexpr int Cross = 6001;
inline constexpr int Picker = 7201;
inline constexpr int Highlight = 10000;
inline constexpr int Puff = 10001;
inline constexpr int Effect = 310000;
inline constexpr int Burst = 318888;
inline constexpr int Banner = 999998;
inline constexpr int WinBanner = 1000000;

}  // namespace game::play::depth
