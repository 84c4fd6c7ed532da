#pragma once

#include <optional>
#include <vector>

#include "rules/Wallet.h"
#include "shell/store/Cities.h"
#include "shell/store/Guards.h"

/// From a probe to a city of one's own. `store::cityPositions` lists the positions; `store::clearPosition` gives up
/// the city at one.
namespace rules {

inline constexpr game::Price ProbePrice = gold(1000);

/// A city that a probe has found. It is stored only when it is placed.
struct FoundCity {
    int grade = 0;
    int name = 0;  ///< the number of its name picture
};

/// At most one of the two; neither when the probe found nothing.
struct Find {
    std::optional<FoundCity> city;
    std::optional<store::Guard> guard;  ///< already recruited
};

/// The weights of the six city grades, then those of the six guard types. About 40% is left for finding nothing.
std::vector<int> probeWeights();

/// Pays `ProbePrice` and searches; nothing when the gold is short. Ask `hasRoomForRecruits(1)` first.
[[nodiscard]] std::optional<Find> probe();

/// A city of this grade under a random name, for the tutorial's free probe.
FoundCity findCity(int grade);

struct Placement {
    enum class Outcome { Placed, NextPositionLocked, AllPositionsTaken };

    Outcome outcome;
    int positionId = 0;
};

/// Puts the city into the first empty position. A locked position ends the search.
[[nodiscard]] Placement placeCity(const FoundCity& city);

/// For `UnlockPrice`. False, too, for a position that is not locked.
[[nodiscard]] bool unlockPosition(int positionId);

/// The difficulty of the battle that follows `battlesWon` wins, for a city that takes `battlesNeeded`; 0 after the
/// last.
int battleDifficulty(int battlesNeeded, int battlesWon);

enum class TakeOver {
    Done,
    NothingConquered,  ///< the position is empty or has battles left
    AllCitiesOwned,
    NoFreeSlot,  ///< unlocking an extra slot would make room
};

/// Makes the conquered city of the position that is played as `cityId` the player's, and empties the position.
[[nodiscard]] TakeOver takeOver(int cityId);

}  // namespace rules
