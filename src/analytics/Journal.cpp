/*
 * Appends each report to the journal, opening the file anew for every line and first moving it
 * aside if the line would take it past the limit.
 */
#include "analytics/Journal.h"

#include <fstream>

namespace analytics {
namespace {

namespace fs = std::filesystem;

fs::path journal;

bool makeRoom(std::uintmax_t bytes) {
    std::error_code error;
    const auto size = fs::file_size(journal, error);
    // A file that doesn't exist yet gives an error here, which counts as room, so the first line
    // can create it.
    if (error || size + bytes <= JournalLimit) return true;
    fs::rename(journal, fs::path(journal) += ".old", error);
    return !error;
}

}  // namespace

void openJournal(fs::path file) {
    journal = std::move(file);
}

void record(std::string_view line) {
    // The extra byte is the line break.
    if (journal.empty() || !makeRoom(line.size() + 1)) return;
    std::ofstream(journal, std::ios::app) << line << '\n';
}

}  // namespace analytics
