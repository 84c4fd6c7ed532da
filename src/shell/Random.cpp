/*
 * Draws whole numbers from a generator state that each thread starts from seed 0 until it seeds
 * its own.
 */
#include "shell/Random.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Clock.h"
#include "engine/Services.h"

namespace game {
namespace {

thread_local GeneratorState state = seededState(0);

}  // namespace

void seedRandom(std::int64_t seed) {
    state = seededState(seed);
}

void seedRandomFromClock() {
    seedRandom(engine::gameClock().now().time_since_epoch().count());
}

int random(int low, int high) {
    const float fraction = static_cast<float>(nrand48(state.data())) * 0x1p-31F;
    const float drawn = fraction * static_cast<float>(high - low + 1) + static_cast<float>(low);
    // A draw near 2^31 rounds up to it as a float, so the fraction can be 1 and `drawn` can reach
    // high + 1.
    return std::min(std::max(static_cast<int>(drawn), low), high);
}

}  // namespace game
