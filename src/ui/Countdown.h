#pragma once

#include <fmt/format.h>

#include <string>

namespace game {

/// Minutes and seconds, each with at least two digits.
inline std::string countdownText(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace game
