#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace analytics {

/// A journal that would outgrow this becomes "<file>.old", replacing the one before, and starts afresh.
inline constexpr std::uintmax_t JournalLimit = 256 * 1024;

/// Sends all further reports to this file, one line each. Nothing leaves the machine.
void openJournal(std::filesystem::path file);

/// Appends one line. A journal that is not open or can't be written drops it: reports never disturb the game.
void record(std::string_view line);

}  // namespace analytics
