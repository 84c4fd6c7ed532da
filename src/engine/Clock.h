#pragma once

#include <chrono>
#include <ctime>

namespace engine {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;
using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The only source of the date and time, so that a run can be replayed exactly.
class Clock {
public:
    virtual ~Clock() = default;
    virtual WallTime now() const = 0;

    /// The date and time of day where the player is.
    std::tm localTime() const {
        const std::time_t seconds = std::chrono::system_clock::to_time_t(now());
        std::tm local{};
        localtime_r(&seconds, &local);
        return local;
    }
};

}  // namespace engine
