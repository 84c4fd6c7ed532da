#pragma once

#include <chrono>
#include <ctime>
#include <thread>

namespace bench {

/// The processor time that all threads have used, which a busy machine changes little.
inline double cpuMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// Sleeps until the next sixtieth of a second, as a frame loop does.
inline void awaitNextFrame() {
    using Frames = std::chrono::duration<long long, std::ratio<1, 60>>;
    std::this_thread::sleep_until(std::chrono::ceil<Frames>(std::chrono::steady_clock::now()));
}

}  // namespace bench
