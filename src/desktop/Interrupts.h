#pragma once

#include <array>
#include <csignal>
#include <functional>
#include <thread>

namespace desktop {

/// While it lives, Ctrl-C and a request to terminate call `onInterrupt`, on a thread of its own. SDL's handling of them
/// won't do: they arrive on one of the Java VM's threads, where they don't end the game's sleep between frames.
class Interrupts {
public:
    explicit Interrupts(std::function<void()> onInterrupt);
    Interrupts(const Interrupts&) = delete;
    Interrupts& operator=(const Interrupts&) = delete;
    ~Interrupts();

private:
    static constexpr std::array Signals{SIGINT, SIGTERM};

    std::array<struct sigaction, Signals.size()> before_{};
    std::jthread listener_;
};

}  // namespace desktop
