#pragma once

#include <cstdint>

// The game's one source of chance: the C library's 48-bit generator, with a state for each thread.
namespace game {

void seedRandom(std::int64_t seed);

/// Seeds with the engine's clock in milliseconds, as every screen does when it is built.
void seedRandomFromClock();

/// A whole number from `low` to `high`, both included; `high` when that is the smaller.
int random(int low, int high);

}  // namespace game
