#include "flow/tutorial/HintHand.h"

#include "ui/Art.h"

namespace game {
namespace {

constexpr int HandZ = Spotlight::Z + 2;
constexpr int LineZ = 2000;
constexpr int LineOpacity = 140;
/// Within a cell: where the hand's lower left corner stands while its finger is on the barrel, and where lines meet.
constexpr Point HandCorner(0.5, -0.8);
constexpr Point LineJoint(0.5, 0.4);

}  // namespace

void HintHand::trace(const script::Chain& chain) {
    setVisiabledHand();
    const Point start = grid_.point(chain.start, HandCorner);
    auto round = listOf(spawn(moveTo(0s, start), fadeTo(0s, Opaque)), delay(0.3s));
    for (const auto& leg : chain.legs) round.push_back(moveTo(leg.time, grid_.point(leg.to, HandCorner)));
    round.push_back(sequence(fadeTo(0.1s, 0), delay(chain.rest)));
    pictures_.push_back(host_.add(sprite(Picture).at(start).anchor(anchor::BottomLeft).z(HandZ)));
    pictures_.back()->run(repeatForever(sequence(std::move(round))));

    if (!chain.guideLines) return;
    const board::Cells path = chain.path();
    for (std::size_t i = 1; i < path.size(); ++i) drawLine(path[i - 1], path[i]);
}

void HintHand::setVisiabledHand() {
    for (const auto& picture : pictures_) picture->removeFromParent();
    pictures_.clear();
}

void HintHand::drawLine(board::Coord from, board::Coord to) {
    const Point middle = (grid_.point(from, LineJoint) + grid_.point(to, LineJoint)) * 0.5;
    const bool across = from.row == to.row;
    const auto line = sprite(across ? art::LineRight : art::LineDown).at(middle).z(LineZ).opacity(LineOpacity);
    line->setScale(across ? grid_.cell.width / line->width() : grid_.cell.height / line->height());
    pictures_.push_back(host_.add(line));
}

}  // namespace game
