/*
 * Runs the game as a child process on a save it can't use, and checks that it fails with a stated
 * reason and leaves the save's bytes unchanged. Each test spoils the save or its folder while the
 * fixture's player still runs; expectRefusal then quits that player, starts the child and reads
 * its output to the end.
 */
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/resource.h>

#include "engine/Files.h"
#include "shell/store/Database.h"
#include "support/Child.h"
#include "support/GameTest.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

/// Starts the game as a player does, as a process of its own, on the save of a first start.
class UnusableSave : public support::GameTest {
protected:
    // The child gets home_ as its XDG_DATA_HOME and reaches the player's save through this link.
    UnusableSave() { fs::create_directory_symlink(player.machine.playerFolder.path(), folder_); }
    // Follows the link, so the player's real folder becomes writable again and its files can be
    // deleted.
    ~UnusableSave() override { fs::permissions(folder_, fs::perms::owner_all); }

    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        GTEST_SKIP() << "The launcher's VM can't load a sanitized library";
#endif
    }

    void expectRefusal(
        const std::string& reason, const std::function<void()>& prepare = [] {}) {
        player.quit();
        const std::string before = engine::readFile(save_);
        support::Child game({"XDG_DATA_HOME=" + home_.path().string(), "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                             "timeout", "30", support::buildFolder() / "barrel-brigade"},
                            prepare);
        std::vector<std::string> lines;
        while (const auto line = game.readLine()) lines.push_back(*line);

        // After 30 seconds timeout would exit with 124, so a hanging game fails here too.
        EXPECT_EQ(game.wait(), EXIT_FAILURE);
        EXPECT_THAT(lines, Contains(AllOf(HasSubstr("Barrel Brigade: " + folder_.string()), HasSubstr(reason))));
        EXPECT_TRUE(engine::readFile(save_) == before);
    }

    const support::TemporaryFolder home_;
    const fs::path folder_ = home_.path() / "barrel-brigade";
    const fs::path save_ = folder_ / store::file().filename();
};

TEST_F(UnusableSave, WithAnotherKey) {
    const std::string key = "another key";
    store::check(sqlite3_rekey(game::GlobalSchedule::pdb, key.data(), static_cast<int>(key.size())));
    expectRefusal("written with another key");
}

TEST_F(UnusableSave, InAReadOnlyFolder) {
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    // Root, too, must then heed the permissions.
    expectRefusal("Permission denied", [] { prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE); });
}

TEST_F(UnusableSave, OnADiskTooFullToSeedIt) {
    // SQLite takes an empty file for a new database, so the game has to fill it and meets the
    // limit.
    fs::resize_file(save_, 0);
    expectRefusal("the saved game can't be used", [] {
        const rlimit room{20000, 20000};
        setrlimit(RLIMIT_FSIZE, &room);
    });
}

}  // namespace
}  // namespace robustness
