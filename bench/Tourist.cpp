/*
 * Charges each frame with the processor time since the one before it ended, so what a deed does
 * between frames counts too. `costOf` starts a fresh account, and `step` adds to it.
 */
#include "Tourist.h"

#include "Timing.h"

namespace bench {

Tourist::Account Tourist::costOf(const std::function<void()>& deed) {
    account_ = {};
    frameStart_ = cpuMilliseconds();
    deed();
    return account_;
}

void Tourist::step(engine::Seconds time) {
    constexpr int HeadlongStride = 15;
    engine_.update(time);
    // Frames 0, 15, 30 and so on of the account are drawn, 4 in every 60. The others are only
    // updated.
    if (pace != Pace::Headlong || account_.frames % HeadlongStride == 0) {
        for (SDL_Event event; SDL_PollEvent(&event);) continue;
        engine_.draw();
    }
    if (pace == Pace::Real) awaitNextFrame();

    const double cost = cpuMilliseconds() - frameStart_;
    account_ = {account_.frames + 1, account_.total + cost, std::max(account_.longest, cost)};
    if (camera) camera->shoot();
    // Restarted after the camera, which keeps filming out of the next frame's cost.
    frameStart_ = cpuMilliseconds();
}

}  // namespace bench
