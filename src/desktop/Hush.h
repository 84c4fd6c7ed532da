#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace desktop {

/// Makes a call with standard error shut. The libraries under SDL print screenfuls about a missing device or a damaged
/// file, which the game tells in one line of its own.
auto hushed(auto call) {
    const int loud = dup(STDERR_FILENO);
    const int silent = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(silent, STDERR_FILENO);
    const auto result = call();
    dup2(loud, STDERR_FILENO);
    close(silent);
    close(loud);
    return result;
}

}  // namespace desktop
