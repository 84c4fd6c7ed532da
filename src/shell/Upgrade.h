#pragma once

#include <array>

namespace game {

/// The ten global upgrades, numbered as in the database. Each comment says what the upgrade's effect counts.
enum class Upgrade {
    StartHammers = 1,    ///< hammers at the start of a game
    HammerChain,         ///< chain length that earns a hammer
    StartColourChanges,  ///< colour changes at the start of a game
    ColourChangeChain,   ///< chain length that earns a colour change
    WaterGauge,          ///< removed barrels per water drop
    OilGauge,            ///< moves per oil drop
    ExtraMoves,          ///< moves added to every game
    TeamLimit,           ///< most guards in a team
    HouseBlood,          ///< blood of every house
    LevyTime,            ///< seconds between two levies of a city
};

inline constexpr std::array Upgrades{
    Upgrade::StartHammers, Upgrade::HammerChain, Upgrade::StartColourChanges, Upgrade::ColourChangeChain,
    Upgrade::WaterGauge,   Upgrade::OilGauge,    Upgrade::ExtraMoves,         Upgrade::TeamLimit,
    Upgrade::HouseBlood,   Upgrade::LevyTime,
};

constexpr int indexOf(Upgrade upgrade) {
    return static_cast<int>(upgrade) - 1;
}

}  // namespace game
