#include "desktop/Interrupts.h"

#include <semaphore.h>

namespace desktop {
namespace {

/// Posting one of these is among the few things that a signal's handler may do.
sem_t bell;

void ring(int /*signal*/ = 0) {
    sem_post(&bell);
}

}  // namespace

Interrupts::Interrupts(std::function<void()> onInterrupt) {
    sem_init(&bell, 0, 0);
    listener_ = std::jthread([onInterrupt = std::move(onInterrupt)](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (sem_wait(&bell) == 0 && !stop.stop_requested()) onInterrupt();
        }
    });

    struct sigaction ringing {};
    ringing.sa_handler = ring;
    ringing.sa_flags = SA_RESTART;
    for (std::size_t index = 0; index < Signals.size(); ++index) sigaction(Signals[index], &ringing, &before_[index]);
}

Interrupts::~Interrupts() {
    for (std::size_t index = 0; index < Signals.size(); ++index) sigaction(Signals[index], &before_[index], nullptr);
    listener_.request_stop();
    ring();
}

}  // namespace desktop
