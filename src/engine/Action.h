#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Clock.h"
#include "engine/Geometry.h"

namespace engine {

class Node;

/// Maps the fraction of an action's time that has passed to the fraction of its way.
using Curve = double (*)(double);

/// What an action runs on. A callback may end the run or pause the node, and the rest must then not happen.
struct Performer {
    Node* node = nullptr;
    bool stopped = false;

    bool halted() const;
};

/// One element of an animation's timeline.
class Step {
public:
    virtual ~Step() = default;

    /// Moves on. Once it is over it answers the time that it didn't need, and is ready to run again.
    virtual std::optional<Seconds> advance(Performer& performer, Seconds elapsed) = 0;
    /// How long it will now change nothing.
    virtual Seconds idleTime() const { return 0s; }
    virtual void setCurve(Curve) {}
};

using Action = std::unique_ptr<Step>;

Action moveTo(Seconds duration, Point position);
Action moveBy(Seconds duration, Point distance);
Action scaleTo(Seconds duration, double scale);
Action scaleTo(Seconds duration, double scaleX, double scaleY);
/// Degrees clockwise; `rotateTo` takes the shorter way round.
Action rotateTo(Seconds duration, double degrees);
Action rotateBy(Seconds duration, double degrees);
Action fadeTo(Seconds duration, int opacity);
/// From fully transparent to opaque, whatever the opacity was.
Action fadeIn(Seconds duration);
Action fadeOut(Seconds duration);
/// Any other change over time: `apply` is given the fraction of the way, and 1 at the end.
Action tween(Seconds duration, std::function<void(Node&, double)> apply);

Action delay(Seconds duration);
Action call(std::function<void()> callback);
Action removeSelf();

Action sequence(std::vector<Action> actions);
/// Side by side, until the longest is over.
Action spawn(std::vector<Action> actions);
Action repeat(int times, Action action);
Action repeatForever(Action action);

Action easeSineOut(Action action);
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeBackInOut(Action action);
Action easeElasticOut(Action action);

template <class... Actions>
std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(listOf(std::move(first), std::move(more)...));
}

template <class... More>
Action spawn(Action first, More... more) {
    return spawn(listOf(std::move(first), std::move(more)...));
}

}  // namespace engine
