#pragma once

#include <optional>

#include "board/LevelState.h"

/// What the guards do at the end of a turn.
namespace board {

enum class TechniqueFamily {
    HammerGift,
    ColourChangeGift,
    HouseWater,
    Idle,
    ColourSpread,
    WaterBarrels,
    OilClearing,
    ExtraMoves,
    Recolouring,
};

struct Technique {
    TechniqueFamily family;
    int period;       ///< It comes due in every turn whose number this divides.
    int amount = 1;   ///< Props, houses, barrels or moves each time.
    int charges = 0;  ///< Houses watered or times queued in a level, for the whole team; 0 is no limit.
};

/// For ids from 1 to `game::SkillCount`.
const Technique& technique(int id);

/// Fills a guard's slots with the first four ids that name a technique.
void setGuardTechniques(LevelState& level, int guard, const std::vector<int>& ids);

struct QueuedTechnique {
    int guard;  ///< From 0.
    int id;

    friend bool operator==(const QueuedTechnique&, const QueuedTechnique&) = default;
};

/// Counts a turn and answers with the techniques that come due in it, in the order in which they run.
std::vector<QueuedTechnique> queueTechniques(LevelState& level);

struct WateredHouse {
    int column;
    int fire;  ///< What was left of it.
};

/// What a technique changed besides the counts of props and moves.
struct TechniqueEffect {
    std::vector<WateredHouse> houses{};
    Cells cells{};
    Coord focus{};             ///< Of a change of colour: the barrel that it starts from,
    Type colour = Type::None;  ///< and that barrel's colour before it.
};

/// Runs a technique; none if it finds nothing to act on.
std::optional<TechniqueEffect> runTech(LevelState& level, int id);

}  // namespace board
