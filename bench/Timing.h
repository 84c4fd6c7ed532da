#pragma once

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

namespace bench {

/// The processor time that all threads have used, which a busy machine changes little.
inline double cpuMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// The processor time that the X server, whose process BENCH_SERVER names, has spent on every program that it
/// serves; 0 when it is not named. It takes in what a frame shows, so a frame costs time there too.
inline double serverMilliseconds() {
    const char* server = std::getenv("BENCH_SERVER");
    if (!server || !*server) return 0;
    double nanoseconds = 0;
    for (const auto& thread : std::filesystem::directory_iterator(std::filesystem::path("/proc") / server / "task")) {
        std::ifstream account(thread.path() / "schedstat");
        double running = 0;
        account >> running;
        nanoseconds += running;
    }
    return nanoseconds / 1e6;
}

/// Sleeps until the next sixtieth of a second, as a frame loop does.
inline void awaitNextFrame() {
    using Frames = std::chrono::duration<long long, std::ratio<1, 60>>;
    std::this_thread::sleep_until(std::chrono::ceil<Frames>(std::chrono::steady_clock::now()));
}

}  // namespace bench
