/*
 * Plays the flows of a removal as drop pictures whose action sequences double as its clock. The
 * constructor starts a picture for each flow, and follow queues its legs, closing with a step that
 * calls advanceTo with the flow's due time. advanceTo takes the due events from the removal, sends
 * a flow whose walk is over into its fall, and passes ended ones to showEnd. The listener hears of
 * flows that reach a house, and of the end once no flow runs.
 */
#include "play/Flows.h"

#include "play/Effects.h"
#include "play/Sounds.h"

namespace game::play {
namespace {

using board::Fall;
using board::Flow;
using board::Leg;

constexpr int FadedOpacity = 20;
/// A falling flow meets a barrel just under the top edge of the barrel's cell.
constexpr double UpperPoint = 0.97;
/// On its way down the street it passes the roof, and fades into the house, this many house heights under the board.
constexpr double RoofLine = 0.5;
constexpr double DoorLine = 0.9;

}  // namespace

Flows::Flows(Stage stage, BarrelField& barrels, board::Removal removal, Listener listener)
    : stage_(stage), barrels_(barrels), removal_(std::move(removal)), listener_(std::move(listener)) {
    for (const Flow& flow : removal_.flows()) {
        playFlowSound(flow.liquid);
        const auto picture = drop(flow.liquid).rotation(static_cast<int>(flow.walk.firstHeading));
        pictures_.push_back(stage.host.add(picture.at(stage.geometry.centre(flow.source))));
        follow(pictures_.size() - 1, flow.walk.legs);
    }
    // Without a picture no sequence would ever reach advanceTo, so the end is announced from here.
    if (pictures_.empty()) stage.host.after(0.5s, listener_.allEnded);
}

void Flows::follow(std::size_t flow, const board::Legs& legs) {
    std::vector<Action> steps;
    for (const Leg& leg : legs) steps.push_back(actionFor(leg));
    // The due time is copied now, for the stage being queued; the step also keeps `this`, so the
    // object must outlive it.
    steps.push_back(call([this, due = removal_.flows()[flow].due] { advanceTo(due); }));
    pictures_[flow]->run(sequence(std::move(steps)));
}

Action Flows::actionFor(const Leg& leg) const {
    const BoardGeometry& geometry = stage_.geometry;
    // With the board's bottom at 400 and houses 100 high, the roof line lies at 350 and the door
    // line at 310.
    const auto downTheHouse = [&](double share) {
        return moveTo(leg.duration,
                      {geometry.columnX(leg.cell.column), geometry.boardBottomY - geometry.houseHeight * share});
    };
    switch (leg.kind) {
        case Leg::Kind::Turn: return rotateBy(leg.duration, leg.degrees);
        case Leg::Kind::ToCentre: return moveTo(leg.duration, geometry.centre(leg.cell));
        case Leg::Kind::ToUpperPoint: return moveTo(leg.duration, geometry.point(leg.cell, 0.5, UpperPoint));
        case Leg::Kind::ToRoof: return downTheHouse(RoofLine);
        case Leg::Kind::IntoHouse: return spawn(downTheHouse(DoorLine), fadeTo(leg.duration, FadedOpacity));
        case Leg::Kind::Pause: break;
    }
    return delay(leg.duration);
}

void Flows::advanceTo(board::FlowTime time) {
    while (const auto event = removal_.advance(stage_.level, time)) {
        const Flow& flow = removal_.flows()[event->flow];
        if (flow.stage == Flow::Stage::Ended) {
            showEnd(*event);
            continue;
        }
        // Another picture may have finished a frame sooner, and so ended this one's walk for it.
        Sprite& picture = *pictures_[event->flow];
        // Drops what is left of the walk, its closing call included, then snaps the picture to the
        // walk's end, where the fall starts.
        picture.stopAllActions();
        picture.setPosition(stage_.geometry.centre(flow.walk.end));
        picture.setRotation(static_cast<int>(flow.walk.lastHeading));
        follow(event->flow, flow.fall.legs);
    }
    if (!removal_.hasRunningFlows()) listener_.allEnded();
}

void Flows::showEnd(const board::FlowEvent& event) {
    const Flow& flow = removal_.flows()[event.flow];
    pictures_[event.flow]->removeFromParent();
    if (flow.fall.end == Fall::End::ReachesHouse) return listener_.reachedHouse(flow, event);

    // Each end short of a house soaks the barrel; the puff is only for oil that neutralises one.
    barrels_[flow.fall.cell].soak();
    if (flow.fall.end == Fall::End::NeutralisesBarrel && flow.liquid == BarrelType::Oil) {
        playSound(sounds::Puff);
        showPuff(stage_.host, stage_.geometry.point(flow.fall.cell, 0.5, 1), 0.2s);
    }
}

}  // namespace game::play
