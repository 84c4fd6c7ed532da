#pragma once

#include <string>

namespace game::play::sounds {

inline constexpr auto Music = "data/audio/bg2.mp3";
inline constexpr auto Begin = "data/audio/begin.mp3";
inline constexpr auto WrongColour = "data/audio/selecterror.mp3";
inline constexpr auto Burst = "data/audio/blowUp.mp3";
inline constexpr auto WaterFlow = "data/audio/waterflow.mp3";
inline constexpr auto OilFlow = "data/audio/oilflow.mp3";
inline constexpr auto Puff = "data/audio/oiltowater.ogg";
inline constexpr auto FireFlares = "data/audio/oiloutfire.mp3";
inline constexpr auto BarrelLands = "data/audio/barrelDown.mp3";
inline constexpr auto WinBanner = "data/audio/success.mp3";
inline constexpr auto LossBanner = "data/audio/shibai.mp3";

/// The note of a chain's n-th barrel. The notes climb a scale and then stay at its top.
std::string select(int number);
/// Three hisses take turns.
std::string fireLowered(int timesBefore);

void initSound();
void unloadSound();

}  // namespace game::play::sounds
