#pragma once

#include <string>

namespace engine {
class Dictionary;
}

namespace board {

/// The five strings that describe a board. Any bytes are allowed: what makes no sense reads as 0.
struct LevelStrings {
    std::string hex1;    ///< Records of cells, moves, props and the colour count (see Records.h).
    std::string hex1_2;  ///< Per column, "1" if a house stands under it.
    std::string hex1_3;  ///< Six unused characters, then each house's fire level.
    std::string hex1_4;  ///< Two digits each: oil gauge, water gauge, house blood.
    std::string hex1_5;  ///< Per colour, its weight in tenths.

    /// The strings of the game that was started last, from the settings store.
    static LevelStrings load();
    /// The strings of a numbered level. Throws `FatalError` if its file is missing, damaged or incomplete.
    static LevelStrings ofLevel(int level);
    void save() const;
    /// What a level file holds.
    engine::Dictionary toDictionary() const;

    int moves() const;
    /// 0 if the strings don't say.
    int colourCount() const;

    friend bool operator==(const LevelStrings&, const LevelStrings&) = default;
};

/// What the player's upgrades bring to a game.
struct Perks {
    int movesBonus = 0;
    int hammers = 0;
    int colourChanges = 0;
    int oilGauge = 0;    ///< Moves per oil drop; 0 is off.
    int waterGauge = 0;  ///< Barrels per water drop; 0 is off.
    int houseBlood = 0;  ///< 0 while the upgrade is locked; the houses then get a default.
};

/// Adds the moves bonus, and replaces the props, gauges and house blood whatever the strings held.
[[nodiscard]] LevelStrings withPerks(LevelStrings strings, const Perks& perks);

}  // namespace board
