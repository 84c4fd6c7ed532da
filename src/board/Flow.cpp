/*
 * Plans the path of a flow as timed legs: `planWalk` follows the chain, and `planFall` drops from
 * the cell where that walk ended. The walk only reads the chain, while the fall also changes the
 * barrel that stops it, so falls have to be planned in the order in which their walks end. The
 * durations of the legs add up to the moment at which the next step is due.
 */
#include "board/Flow.h"

#include <algorithm>

namespace board {
namespace {

using namespace std::chrono_literals;

constexpr FlowTime StepTime = 200ms;
constexpr FlowTime TurnTime = 100ms;
constexpr FlowTime StandingStart = 100ms;
constexpr FlowTime OilSoaksThrough = 400ms;
constexpr FlowTime RoofTime = 270ms;

// A step that changes column counts as sideways, whatever its row does.
Heading headingOf(Coord from, Coord to) {
    if (to.column != from.column) return to.column > from.column ? Heading::Rightwards : Heading::Leftwards;
    return to.row > from.row ? Heading::Upwards : Heading::Downwards;
}

/// Turns the short way round; a reversal goes clockwise.
void addTurn(Legs& legs, Heading from, Heading to) {
    if (from == to) return;
    // Adding 360 keeps the remainder from going negative. Leftwards to Upwards is -180 - 90 + 360
    // = 90, clockwise; the way back gives 270, which becomes -90.
    const int clockwise = (static_cast<int>(to) - static_cast<int>(from) + 360) % 360;
    legs.push_back({Leg::Kind::Turn, TurnTime, {}, clockwise > 180 ? clockwise - 360 : clockwise});
}

/// Whether the chain, from that element to its end, lies straight above the cell.
bool isUpWater(const Cells& chain, Coord cell, std::size_t from) {
    return std::all_of(chain.begin() + from, chain.end(),
                       [cell](Coord next) { return next.column == cell.column && next.row > cell.row; });
}

}  // namespace

FlowTime duration(const Legs& legs) {
    FlowTime sum{};
    for (const Leg& leg : legs) sum += leg.duration;
    return sum;
}

Walk planWalk(const Cells& chain, std::size_t from) {
    Walk walk;
    walk.end = chain[from];
    // At the chain's end `isUpWater` looks at an empty range and is true, which stops the loop
    // before `chain[next]` runs past the end. The chain (2,3), (3,3), (3,4), (3,5) is walked from
    // its start only to (3,3), as the rest lies straight above.
    for (std::size_t next = from + 1; !isUpWater(chain, walk.end, next); ++next) {
        const Heading heading = headingOf(walk.end, chain[next]);
        if (walk.legs.empty()) walk.firstHeading = walk.lastHeading = heading;
        addTurn(walk.legs, walk.lastHeading, heading);
        walk.legs.push_back({Leg::Kind::ToCentre, StepTime, chain[next]});
        walk.lastHeading = heading;
        walk.end = chain[next];
    }
    if (walk.legs.empty()) walk.legs.push_back({Leg::Kind::Pause, StandingStart});
    return walk;
}

Fall planFall(Board& board, BarrelType liquid, const Walk& walk) {
    Legs legs;
    addTurn(legs, walk.lastHeading, Heading::Downwards);
    const int lowestRow = board.lowestRow();
    // Goes one row below `lowestRow`, but never below row 0. With a lowest row of 2 the last cell
    // is in row 1; with 0 there is no row left, and the roof leg below takes its place.
    for (Coord cell = walk.end + Down; cell.row >= std::max(lowestRow - 1, 0); cell = cell + Down) {
        Square& square = board.squares[cell];
        legs.push_back({square.hasBarrel() ? Leg::Kind::ToUpperPoint : Leg::Kind::ToCentre, StepTime, cell});
        if (!square.hasBarrel()) continue;
        if (square.barrelKind != liquid) {
            const bool fills = square.barrelKind == BarrelType::Plain;
            // Water and oil cancel each other out.
            square.barrelKind = fills ? liquid : BarrelType::Plain;
            return {std::move(legs), fills ? Fall::End::FillsBarrel : Fall::End::NeutralisesBarrel, cell};
        }
        // Only a barrel that already holds the same liquid gets here: the flow passes it, oil with
        // a delay.
        if (liquid == BarrelType::Oil) legs.push_back({Leg::Kind::Pause, OilSoaksThrough});
    }
    if (lowestRow == 0) legs.push_back({Leg::Kind::ToRoof, RoofTime, walk.end});
    legs.push_back({Leg::Kind::IntoHouse, StepTime, walk.end});
    return {std::move(legs), Fall::End::ReachesHouse, walk.end};
}

}  // namespace board
