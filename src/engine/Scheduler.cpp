#include "engine/Scheduler.h"

namespace engine {

void Scheduler::advance(Seconds elapsed) {
    const std::size_t enlisted = activities_.size();  // The list grows while it is walked.
    for (std::size_t i = 0; i < enlisted; ++i) {
        Activity& activity = *activities_[i];
        if (!activity.halted() && activity.action->advance(activity, elapsed)) activity.stopped = true;
    }
    std::erase_if(activities_, [](const auto& activity) {
        if (activity->stopped) activity->action.reset();  // Lets go of whatever its callbacks hold.
        return activity->stopped;
    });
}

Seconds Scheduler::idleTime() const {
    Seconds idle = 1h;
    for (const auto& activity : activities_) {
        if (!activity->halted()) idle = std::min(idle, activity->action->idleTime());
    }
    return idle;
}

}  // namespace engine
