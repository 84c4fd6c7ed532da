#include "shell/Random.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/Clock.h"
#include "engine/Services.h"

namespace game {
namespace {

constexpr unsigned short LowWordOfEverySeed = 0x330E;  // As `srand48` sets it.
thread_local std::array<unsigned short, 3> state{LowWordOfEverySeed, 0, 0};

}  // namespace

void seedRandom(std::int64_t seed) {
    state = {LowWordOfEverySeed, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)};
}

void seedRandomFromClock() {
    seedRandom(engine::gameClock().now().time_since_epoch().count());
}

int random(int low, int high) {
    const float fraction = static_cast<float>(nrand48(state.data())) * 0x1p-31F;
    const float drawn = fraction * static_cast<float>(high - low + 1) + static_cast<float>(low);
    return std::min(std::max(static_cast<int>(drawn), low), high);
}

}  // namespace game
