#pragma once

#include <array>

/// The keys of the settings store, by what they hold. An integer that was never written reads as 0.
namespace game::setting {

inline constexpr auto SoundOff = "MSOIEJW093U2KJWEA";
inline constexpr auto MusicOff = "SFFG34TJT656YSA2Q";
inline constexpr auto IntroSeen = "KHASIUH289HABS";
inline constexpr auto PlayerNumber = "JF3LS93JSL21ZCME";

inline constexpr auto StarterPackBought = "MSCOIEJOW309UDW";
inline constexpr auto ValuePackBought = "LSAO032JSLJ20SD";
inline constexpr auto HeroPackBought = "LSKJDFO2EJNLSP2S";
/// Counts launches 0, 1, 2, 0, ... once the hero pack is bought; at 0 the pack is offered again.
inline constexpr auto HeroPackLaunches = "NSOIE298EDLK2HWW";

inline constexpr auto Launches = "hong_1";
/// The level not yet passed at which the player failed last, and how often in a row.
inline constexpr auto FailedLevel = "hong_2";
inline constexpr auto FailuresAtLevel = "hong_2_1";
/// A format of upgrade type and grade: how often that upgrade was wanted while diamonds were short.
inline constexpr auto UpgradeRefusals = "updateType%d_updateGrade%d";

/// The strings of the board being played: hex1, hex1_2, hex1_3, hex1_4, hex1_5.
inline constexpr std::array LevelStrings{"CHXDTAK863MKE4QD", "APFLM69RK15HY7CE", "IV0EVB761UMT1JZB", "ODAFVWK4053M65KN",
                                         "BL28ZZEJ54E435CW"};

}  // namespace game::setting
