/*
 * Takes a chain off the board and plays out the liquid that its barrels let out. The constructor
 * clears the cells and plans a walk for each liquid barrel; `advance` then handles one event at a
 * time, the earliest first. A walk's end starts a fall, and a fall's end may reach a house.
 */
#include "board/Removal.h"

#include <algorithm>

#include "board/Props.h"

namespace board {
namespace {

constexpr int PointsPerBarrel = 5;

bool isRunning(const Flow& flow) {
    return flow.stage != Flow::Stage::Ended;
}

}  // namespace

// The prop is determined in the initialiser, while the barrels are still there.
Removal::Removal(LevelState& level, const Cells& chain) : earned_(generateProp(level, chain)) {
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // Read before `del` clears the square.
        const BarrelType liquid = level.board.getSquare(chain[i]).barrelKind;
        level.board.del(chain[i]);
        level.removalPoints += PointsPerBarrel;
        ++level.waterGaugePoints;
        if (liquid == BarrelType::Plain) continue;
        Flow& flow = flows_.emplace_back(Flow{liquid, chain[i], planWalk(chain, i)});
        flow.due = duration(flow.walk.legs);
    }
    if (earned_) ++level.count(*earned_);
}

bool Removal::hasRunningFlows() const {
    return std::ranges::any_of(flows_, isRunning);
}

std::optional<FlowEvent> Removal::advance(LevelState& level, FlowTime until) {
    const auto flow =
        std::ranges::min_element(flows_, {}, [](const Flow& each) { return std::pair(!isRunning(each), each.due); });
    if (flow == flows_.end() || !isRunning(*flow) || flow->due > until) return std::nullopt;

    FlowEvent event{static_cast<std::size_t>(flow - flows_.begin())};
    if (flow->stage == Flow::Stage::Walking) {
        // Planned only now, so that it meets the barrels that earlier flows changed. If walks end
        // at 300 and 500 ms, the second fall sees what the first one filled.
        flow->fall = planFall(level.board, flow->liquid, flow->walk);
        flow->due += duration(flow->fall.legs);
        flow->stage = Flow::Stage::Falling;
        return event;
    }
    flow->stage = Flow::Stage::Ended;
    if (flow->fall.end == Fall::End::ReachesHouse) {
        event.hitFire = level.pourIntoHouse(flow->fall.cell.column, flow->liquid);
        // Only water can put out the last fire.
        event.won = flow->liquid == BarrelType::Water && level.claimWin();
    }
    return event;
}

void Removal::finish(LevelState& level) {
    while (hasRunningFlows()) advance(level, FlowTime::max());
}

}  // namespace board
