#pragma once

#include <array>
#include <limits>
#include <optional>

#include "board/LevelState.h"

namespace board {

/// The level that must be passed before a prop can be used, earned or bought. While it is locked the player is told to
/// pass that level. Seller and user read this one table, so that no prop is sold in a game where it can't be used.
struct PropUnlock {
    Prop prop;
    int levelToPass;
};
inline constexpr std::array PropUnlocks{PropUnlock{Prop::Hammer, 14}, PropUnlock{Prop::ColourChange, 19}};

constexpr int levelToUnlock(Prop prop) {
    for (const PropUnlock& unlock : PropUnlocks) {
        if (unlock.prop == prop) return unlock.levelToPass;
    }
    return std::numeric_limits<int>::max();
}
constexpr bool isUnlocked(Prop prop, int highestLevelPassed) {
    return highestLevelPassed >= levelToUnlock(prop);
}

/// What chains earn for a player who has come that far, given the lengths that the upgrades ask for.
PropEarning propEarning(int highestLevelPassed, int hammerChain, int colourChangeChain);

/// The prop that playing the chain would earn.
std::optional<Prop> generateProp(const LevelState& level, const Cells& chain);

/// Spends a colour change on a barrel.
void useColourChange(LevelState& level, Coord cell, Type colour);

}  // namespace board
