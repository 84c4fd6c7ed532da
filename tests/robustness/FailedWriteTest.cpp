#include <sqlite3.h>
#include <sys/resource.h>

#include "engine/Errors.h"
#include "robustness/Audit.h"
#include "robustness/Errands.h"
#include "shell/StartData.h"
#include "shell/store/Database.h"
#include "support/GameTest.h"

namespace robustness {
namespace {

using game::GlobalSchedule;
using testing::HasSubstr;
using testing::IsEmpty;

/// While it lives, SQLite refuses one write: the one after `allowed` others. BEGIN and COMMIT count as writes.
class RefusedWrite {
public:
    explicit RefusedWrite(int allowed) : allowed_(allowed) { sqlite3_set_authorizer(GlobalSchedule::pdb, judge, this); }
    ~RefusedWrite() { sqlite3_set_authorizer(GlobalSchedule::pdb, nullptr, nullptr); }

private:
    static int judge(void* self, int action, const char*, const char*, const char*, const char*) {
        const bool writes = action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE ||
                            action == SQLITE_TRANSACTION;
        return writes && static_cast<RefusedWrite*>(self)->allowed_-- == 0 ? SQLITE_DENY : SQLITE_OK;
    }

    int allowed_;
};

/// While it lives, the system refuses to write any file beyond its first `pages` pages. (The Java VM sees to it
/// that the signal which comes with the refusal is ignored.)
class FullDisk {
public:
    explicit FullDisk(int pages) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit tight{pages * PageSize, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    static constexpr rlim_t PageSize = 1024;

    rlimit usual_{};
};

class FailedWrite : public support::GameTest {
protected:
    FailedWrite() { errands().front().run(); }

    /// Tries the errand against an obstacle that gives way step by step, until it gets through.
    template <class Obstacle>
    void expectAllOrNothing(const Errand& errand) {
        const std::string before = dumpSave();
        int room = 0;
        for (; const auto error = errorOf<Obstacle>(errand, room); ++room) {
            SCOPED_TRACE(testing::Message() << errand.name << ", with room for " << room);
            EXPECT_THAT(*error, HasSubstr(store::file().string() + ": the saved game can't be used"));
            ASSERT_EQ(dumpSave(), before);
            game::loadGlobalState();
            ASSERT_THAT(contradictions(), IsEmpty());
        }
        EXPECT_GT(room, 0) << errand.name;
        EXPECT_TRUE(dumpSave() != before) << errand.name;
    }

private:
    template <class Obstacle>
    static std::optional<std::string> errorOf(const Errand& errand, int room) {
        try {
            const Obstacle obstacle(room);
            errand.run();
            return std::nullopt;
        } catch (const engine::FatalError& error) {
            return error.what();
        }
    }
};

TEST_F(FailedWrite, AtAnyStatementOfAnActionStoresNothingOfIt) {
    for (const Errand& errand : errands().subspan(1)) ASSERT_NO_FATAL_FAILURE(expectAllOrNothing<RefusedWrite>(errand));
}

TEST_F(FailedWrite, AtAnyPageOfAPurchaseStoresNothingOfIt) {
    expectAllOrNothing<FullDisk>(errands()[1]);
}

}  // namespace
}  // namespace robustness
