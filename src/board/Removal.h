#pragma once

#include <optional>

#include "board/Flow.h"
#include "board/LevelState.h"

namespace board {

struct Flow {
    enum class Stage { Walking, Falling, Ended };

    BarrelType liquid;
    Coord source;
    Walk walk;
    Fall fall{};  ///< Planned when the walk ends.
    Stage stage = Stage::Walking;
    FlowTime due{};  ///< When the stage ends, counted from the removal.
};

/// A flow has reached its next stage.
struct FlowEvent {
    std::size_t flow;
    bool hitFire = false;  ///< It poured into a house that was burning.
    bool won = false;      ///< The level is won by it.
};

/// A chain taken off the board, and the flows that it let out. They run side by side, and this class alone
/// orders them, so the outcome doesn't depend on whether, or at what frame rate, they are shown.
class Removal {
public:
    /// Empties and scores the chain's cells and grants the prop that the chain earns.
    Removal(LevelState& level, const Cells& chain);

    const std::vector<Flow>& flows() const { return flows_; }
    std::optional<Prop> earned() const { return earned_; }
    bool hasRunningFlows() const;

    /// Takes the flow that is due first on to its next stage, unless it is due after `until`.
    std::optional<FlowEvent> advance(LevelState& level, FlowTime until);
    /// Takes every flow to its end.
    void finish(LevelState& level);

private:
    std::vector<Flow> flows_;
    std::optional<Prop> earned_;
};

}  // namespace board
