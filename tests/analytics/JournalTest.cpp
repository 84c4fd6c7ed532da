/*
 * Checks the journal through the files it leaves in a temporary folder: that it stays bounded
 * while keeping the newest lines, and that a place it cannot write to does no harm.
 */
#include <gmock/gmock.h>

#include "analytics/Journal.h"
#include "analytics/Kit.h"
#include "engine/Files.h"
#include "support/Folders.h"

namespace analytics {
namespace {

TEST(Journal, StaysWithinItsLimitAndKeepsTheLatestLines) {
    const support::TemporaryFolder folder;
    const auto file = folder.path() / "analytics.log";
    openJournal(file);

    const std::string filler(1000, 'x');
    // Three times the limit, so the journal must drop old lines on the way.
    for (std::size_t written = 0; written < 3 * JournalLimit; written += filler.size()) record(filler);
    // A last line that differs from the filler shows that the newest one survived.
    DCAccount::logout();

    EXPECT_THAT(engine::readFile(file), testing::EndsWith("x\nDCAccount::logout()\n"));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_LE(entry.file_size(), JournalLimit);
        ++files;
    }
    // The limit holds for each file, so the folder keeps at most twice JournalLimit.
    EXPECT_EQ(files, 2);
}

TEST(Journal, DropsWhatItCannotWrite) {
    const support::TemporaryFolder folder;
    // The folder "missing" does not exist, and the journal must not create it.
    openJournal(folder.path() / "missing" / "analytics.log");
    DCAccount::login("7");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace analytics
