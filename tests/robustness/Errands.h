#pragma once

#include <span>

namespace robustness {

/// One action of a player that changes the save.
struct Errand {
    const char* name;
    void (*run)();
};

/// A day of earning and spending, for a game that has just been started for the first time. Each errand counts on
/// those before it, and the day always takes the same course.
std::span<const Errand> errands();

}  // namespace robustness
