#pragma once

#include <array>
#include <cstdint>

// The game's one source of chance: the C library's 48-bit generator, with a state for each thread.
namespace game {

/// Both ends belong to it.
struct Range {
    int least = 0;
    int most = 0;
};

using GeneratorState = std::array<unsigned short, 3>;

/// As `srand48` would set it.
constexpr GeneratorState seededState(std::int64_t seed) {
    return {0x330E, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)};
}

void seedRandom(std::int64_t seed);

/// Seeds with the engine's clock in milliseconds, as every screen does when it is built.
void seedRandomFromClock();

/// A whole number from `low` to `high`, both included; `high` when that is the smaller.
int random(int low, int high);

}  // namespace game
