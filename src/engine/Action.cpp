/*
 * Runs animations as trees of steps that are advanced by the frame's time. A step that is over
 * hands back its spare time, which a sequence or repeat gives to what follows, so that rounding to
 * frames doesn't add up. Steps reset themselves as they end, which lets a repeat run the same
 * objects again. Tweens ask their plan for the change when they start, not when they are built.
 * Once a callback has halted the performer, groups advance no further members.
 */
#include "engine/Action.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "engine/Node.h"

namespace engine {
namespace {

/// Sums of frame times are inexact: a step this close to its end is over.
constexpr Seconds Tolerance = 1us;

/// A step that takes a fixed time.
class Timed : public Step {
public:
    explicit Timed(Seconds duration) : duration_(duration) {}

    std::optional<Seconds> advance(Performer& performer, Seconds elapsed) final {
        if (!std::exchange(started_, true)) start(*performer.node);
        passed_ += elapsed;
        // A step of no duration skips this branch, and so a division by zero.
        if (remaining() > Tolerance) {
            show(*performer.node, passed_ / duration_);
            return std::nullopt;
        }
        // With 0.48 s of 0.5 s passed, a frame of 0.05 s leaves 0.03 s over. The lower bound
        // serves a step that ends within the tolerance, just short of its time.
        const Seconds spare = std::max(-remaining(), Seconds(0));
        passed_ = 0s;
        started_ = false;
        show(*performer.node, 1);
        return spare;
    }

protected:
    Seconds remaining() const { return duration_ - passed_; }

private:
    virtual void start(Node&) {}
    virtual void show(Node&, double /*fraction*/) {}

    Seconds duration_;
    Seconds passed_{};
    bool started_ = false;
};

class Delay final : public Timed {
public:
    using Timed::Timed;
    Seconds idleTime() const override { return remaining(); }
};

class Tween final : public Timed {
public:
    using Apply = std::function<void(Node&, double)>;
    /// Looks at the node as the tween starts, and answers how to change it from there.
    using Plan = std::function<Apply(const Node&)>;

    Tween(Seconds duration, Plan plan) : Timed(duration), plan_(std::move(plan)) {}
    void setCurve(Curve curve) override { curve_ = curve; }

private:
    void start(Node& node) override { apply_ = plan_(node); }
    void show(Node& node, double fraction) override {
        // The end skips the curve, since one may miss it slightly: the elastic one gives about
        // 1.0005 at 1.
        apply_(node, curve_ && fraction < 1 ? curve_(fraction) : fraction);
    }

    Plan plan_;
    Apply apply_;
    Curve curve_ = nullptr;
};

class Group : public Step {
public:
    explicit Group(std::vector<Action> members) : members_(std::move(members)) {}
    // Easing a group eases each member over its own time, not the group as a whole, and replaces
    // curves set before.
    void setCurve(Curve curve) final {
        for (const Action& member : members_) member->setCurve(curve);
    }

protected:
    std::vector<Action> members_;
};

class Sequence final : public Group {
public:
    using Group::Group;

    // A frame of 0.15 s ends a first tween of 0.1 s and carries the second, of 0.2 s, a quarter of
    // its way. When halted between members, it keeps its place but drops the rest of the frame.
    std::optional<Seconds> advance(Performer& performer, Seconds elapsed) override {
        for (; current_ < members_.size(); ++current_) {
            if (performer.halted()) return std::nullopt;
            const auto spare = members_[current_]->advance(performer, elapsed);
            if (!spare) return std::nullopt;
            elapsed = *spare;
        }
        current_ = 0;
        return elapsed;
    }

    Seconds idleTime() const override { return members_.empty() ? 0s : members_[current_]->idleTime(); }

private:
    std::size_t current_ = 0;
};

class Spawn final : public Group {
public:
    using Group::Group;

    std::optional<Seconds> advance(Performer& performer, Seconds elapsed) override {
        Seconds leastSpare = elapsed;
        for (std::size_t i = 0; i < members_.size() && !performer.halted(); ++i) {
            if (over_[i]) continue;
            const auto spare = members_[i]->advance(performer, elapsed);
            over_[i] = spare.has_value();
            // The member that ends last decides what is left: after a frame of 0.5 s, members of
            // 0.1 s and 0.3 s leave 0.2 s.
            leastSpare = std::min(leastSpare, spare.value_or(0s));
        }
        if (std::ranges::count(over_, false) > 0) return std::nullopt;
        over_.flip();
        return leastSpare;
    }

private:
    // Sized from `members_`, which the base class has filled by now.
    std::vector<bool> over_ = std::vector<bool>(members_.size());
};

class Repeat final : public Group {
public:
    Repeat(std::int64_t times, Action action) : Group(listOf(std::move(action))), times_(times) {}

    // A frame of 0.25 s covers two rounds of 0.1 s and the first 0.05 s of the third. With a count
    // of zero or less it is over at once.
    std::optional<Seconds> advance(Performer& performer, Seconds elapsed) override {
        while (done_ < times_) {
            const auto spare = performer.halted() ? std::nullopt : members_.front()->advance(performer, elapsed);
            if (!spare) return std::nullopt;
            const bool tookNoTime = std::exchange(elapsed, *spare) == *spare;
            // A round that takes no time runs once a frame, or repeating it for ever would hang the game.
            if (++done_ < times_ && tookNoTime) return std::nullopt;
        }
        done_ = 0;
        return elapsed;
    }

    Seconds idleTime() const override { return members_.front()->idleTime(); }

private:
    std::int64_t times_;
    std::int64_t done_ = 0;
};

Action planned(Seconds duration, Tween::Plan plan) {
    return std::make_unique<Tween>(duration, std::move(plan));
}

// `std::lerp` gives exactly `to` at 1, and goes on past it when a curve exceeds 1.
Tween::Apply slide(Point from, Point to) {
    return [=](Node& node, double way) {
        node.setPosition({std::lerp(from.x, to.x, way), std::lerp(from.y, to.y, way)});
    };
}

Tween::Apply turn(double from, double by) {
    return [=](Node& node, double way) { node.setRotation(from + by * way); };
}

Tween::Apply fade(int from, int to) {
    return [=](Node& node, double way) { node.setOpacity(static_cast<int>(std::lround(from + (to - from) * way))); };
}

// Goes from 0 to 1 but first dips below 0, with `Overshoot` to about -0.1 at a time of 0.42.
double backIn(double time, double overshoot) {
    return time * time * ((overshoot + 1) * time - overshoot);
}

/// Swings a tenth of the way past the end.
constexpr double Overshoot = 1.70158;

Action eased(Action action, Curve curve) {
    action->setCurve(curve);
    return action;
}

}  // namespace

// `stopped` is asked first, so a run that has ended doesn't touch its node.
bool Performer::halted() const {
    return stopped || node->isPaused();
}

Action moveTo(Seconds duration, Point position) {
    return planned(duration, [=](const Node& node) { return slide(node.position(), position); });
}

Action moveBy(Seconds duration, Point distance) {
    return planned(duration, [=](const Node& node) { return slide(node.position(), node.position() + distance); });
}

Action scaleTo(Seconds duration, double scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(Seconds duration, double scaleX, double scaleY) {
    return planned(duration, [=](const Node& start) {
        return [=, fromX = start.scaleX(), fromY = start.scaleY()](Node& node, double way) {
            node.setScale(std::lerp(fromX, scaleX, way), std::lerp(fromY, scaleY, way));
        };
    });
}

Action rotateTo(Seconds duration, double degrees) {
    return planned(duration, [=](const Node& node) {
        // From 350 to 10 degrees, the remainder of -340 is 20, so the turn runs from -10, the same
        // direction as 350, and ends at 10.
        const double by = std::remainder(degrees - node.rotation(), 360);
        return turn(degrees - by, by);
    });
}

Action rotateBy(Seconds duration, double degrees) {
    return planned(duration, [=](const Node& node) { return turn(node.rotation(), degrees); });
}

Action fadeTo(Seconds duration, int opacity) {
    return planned(duration, [=](const Node& node) { return fade(node.opacity(), opacity); });
}

Action fadeIn(Seconds duration) {
    return tween(duration, fade(0, Opaque));
}

Action fadeOut(Seconds duration) {
    return fadeTo(duration, 0);
}

Action tween(Seconds duration, std::function<void(Node&, double)> apply) {
    return planned(duration, [apply = std::move(apply)](const Node&) { return apply; });
}

Action delay(Seconds duration) {
    return std::make_unique<Delay>(duration);
}

// With no duration, the callback comes just once a run, and the whole frame time is left for the
// next step.
Action call(std::function<void()> callback) {
    return tween(0s, [callback = std::move(callback)](Node&, double) { callback(); });
}

Action removeSelf() {
    return tween(0s, [](Node& node, double) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

Action spawn(std::vector<Action> actions) {
    return std::make_unique<Spawn>(std::move(actions));
}

Action repeat(int times, Action action) {
    return std::make_unique<Repeat>(times, std::move(action));
}

Action repeatForever(Action action) {
    // Not truly endless, but at a thousand rounds a second the count lasts some 290 million years.
    return std::make_unique<Repeat>(std::numeric_limits<std::int64_t>::max(), std::move(action));
}

Action easeSineOut(Action action) {
    return eased(std::move(action), [](double time) { return std::sin(time * std::numbers::pi / 2); });
}

Action easeBackIn(Action action) {
    return eased(std::move(action), [](double time) { return backIn(time, Overshoot); });
}

Action easeBackOut(Action action) {
    return eased(std::move(action), [](double time) { return 1 - backIn(1 - time, Overshoot); });
}

Action easeBackInOut(Action action) {
    return eased(std::move(action), [](double time) {
        // Halving the result halves the swing too; this larger overshoot dips by 0.2, which leaves
        // a tenth.
        constexpr double OfEachHalf = Overshoot * 1.525;
        return time < 0.5 ? backIn(2 * time, OfEachHalf) / 2 : 1 - backIn(2 - 2 * time, OfEachHalf) / 2;
    });
}

Action easeElasticOut(Action action) {
    return eased(std::move(action), [](double time) {
        constexpr double Period = 0.3;
        // The swing's size halves with every tenth of the time; at 0.15 it stands about 0.35 past
        // the end.
        return 1 - std::exp2(-10 * time) * std::cos(2 * std::numbers::pi * time / Period);
    });
}

}  // namespace engine
