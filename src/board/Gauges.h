#pragma once

#include <optional>

#include "board/LevelState.h"

namespace board {

/// For each time that a gauge ran full, the barrel that its drop went to; none if it found no plain one.
using GaugeDrops = std::vector<std::optional<Coord>>;

struct GaugeAdvance {
    GaugeDrops water;
    GaugeDrops oil;
};

/// Advances both gauges after a refill. A full gauge turns one of the new barrels into a barrel of its liquid.
GaugeAdvance advanceGauges(LevelState& level, const Cells& chain, const Cells& newBarrels);

}  // namespace board
