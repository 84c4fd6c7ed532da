#pragma once

#include "engine/Action.h"

namespace engine {

/// An action or a timer that was started on a node.
struct Activity : Performer {
    Action action;
    bool isTimer = false;
};

/// Ends an action or a timer early. It is safe to keep, and does nothing once that is over.
class Handle {
public:
    Handle() = default;
    explicit Handle(const std::shared_ptr<Activity>& activity) : activity_(activity) {}

    void stop() const {
        if (const auto activity = activity_.lock()) activity->stopped = true;
    }

private:
    std::weak_ptr<Activity> activity_;
};

/// Runs the activities of the nodes on stage, in the order in which they began.
class Scheduler {
public:
    void enlist(std::shared_ptr<Activity> activity) { activities_.push_back(std::move(activity)); }
    /// What a callback starts begins with the next call.
    void advance(Seconds elapsed);
    Seconds idleTime() const;

private:
    std::vector<std::shared_ptr<Activity>> activities_;
};

}  // namespace engine
