// How the finger draws a chain, or chooses a prop's target.
#include "board/Chain.h"
#include "play/OperateMainLayer.h"

namespace game {

bool OperateMainLayer::ccTouchBegan(Point point) {
    if (!guide.isTouchBegan(point) || !waitsForMove()) return false;
    // A touch while the picker holds a cell only disarms the prop; returning false keeps it from
    // starting a chain.
    if (picker_->cell()) {
        arm(std::nullopt);
        return false;
    }
    // Claims the touch without a chain, since the prop's target is read where the finger lifts.
    if (armed_) return true;

    const auto cell = overGem(point);
    if (cell) chainLine_.dreawLine(*cell);
    return cell.has_value();
}

void OperateMainLayer::ccTouchMoved(Point point) {
    // Empty while a prop is armed, and after a cancelled chain, which the same touch cannot take
    // up again.
    if (chainLine_.cells().empty()) return;
    if (geometry_.cancelsChain(point)) return chainLine_.clearGroupSquare();

    const auto target = overGem(point);
    if (!target || !guide.isTouchMoved(*target)) return;
    // A fast finger can skip cells between two events, so the chain is led step by step from its
    // last cell.
    for (const board::Coord step : board::walkTowards(level_.board, chainLine_.cells().back(), *target)) {
        chainLine_.dreawLine(step);
    }
}

void OperateMainLayer::ccTouchEnded(Point point) {
    if (!guide.isTouchEnded(point, chainLine_.cells())) return chainLine_.clearGroupSquare();
    if (armed_) {
        const auto target = overGem(point);
        return target ? useArmedProp(*target) : arm(std::nullopt);
    }
    // Copied first, because the line is cleared before the chain is judged.
    const board::Cells chain = chainLine_.cells();
    chainLine_.clearGroupSquare();
    if (board::isPlayable(level_.board, chain)) removeSquares(chain);
}

void OperateMainLayer::ccTouchCancelled() {
    guide.touchCancelled();
    chainLine_.clearGroupSquare();
}

std::optional<board::Coord> OperateMainLayer::overGem(Point point) const {
    const auto cell = geometry_.cellAt(point);
    return cell && level_.board.getSquare(*cell).hasBarrel() ? cell : std::nullopt;
}

}  // namespace game
