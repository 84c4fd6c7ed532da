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

Point HintHand::fingertipOf(const Node& hand) {
    return hand.parent() ? hand.parent()->worldTransform().apply(hand.position()) : hand.position();
}

/// The hand stands on its fingertip. Where it would reach past the screen's right edge on its way, it is a left hand.
void HintHand::trace(const script::Chain& chain) {
    setVisiabledHand();
    const Size size = sizeOf(Picture);
    const Point toFinger(size.width * Fingertip.x, size.height * Fingertip.y);
    const auto fingerOn = [&](board::Coord cell) { return grid_.point(cell, HandCorner) + toFinger; };
    std::vector<Point> way{fingerOn(chain.start)};
    for (const auto& leg : chain.legs) way.push_back(fingerOn(leg.to));
    const bool leftHand =
        std::ranges::any_of(way, [&](Point finger) { return finger.x - toFinger.x + size.width > screen.right; });

    auto round = listOf(spawn(moveTo(0s, way.front()), fadeTo(0s, Opaque)), delay(0.3s));
    for (std::size_t leg = 0; leg < chain.legs.size(); ++leg) {
        round.push_back(moveTo(chain.legs[leg].time, way[leg + 1]));
    }
    round.push_back(sequence(fadeTo(0.1s, 0), delay(chain.rest)));
    const auto hand = sprite(Picture).at(way.front()).anchor(Fingertip).scale(leftHand ? -1 : 1, 1);
    pictures_.push_back(host_.add(hand.z(HandZ)));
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
