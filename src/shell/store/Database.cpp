#include "shell/store/Database.h"

#include <sqlite3.h>

#include <string_view>

#include "engine/Services.h"
#include "shell/GlobalSchedule.h"
#include "shell/store/Sql.h"

namespace store {
namespace {

using game::GlobalSchedule;

constexpr std::string_view Key = GAME_DATABASE_KEY;
constexpr int LockPatienceMs = 2000;

bool isInTransaction() {
    return GlobalSchedule::pdb != nullptr && sqlite3_get_autocommit(GlobalSchedule::pdb) == 0;
}

}  // namespace

std::filesystem::path file() {
    return engine::playerFolder() / "nx20101404";
}

void open() {
    close();
    check(sqlite3_open(file().c_str(), &GlobalSchedule::pdb));
    check(sqlite3_key(GlobalSchedule::pdb, Key.data(), static_cast<int>(Key.size())));
    check(sqlite3_busy_timeout(GlobalSchedule::pdb, LockPatienceMs));
}

void openInMemory() {
    close();
    check(sqlite3_open(":memory:", &GlobalSchedule::pdb));
}

void close() {
    sqlite3_close(std::exchange(GlobalSchedule::pdb, nullptr));
}

bool tablesExist() {
    // The last table of a seed that is written in one transaction.
    return number("select count(type) from sqlite_master where type='table' and name='rawRecruit'") != 0;
}

TransactionScope::TransactionScope() : outermost_(!isInTransaction()) {
    if (outermost_) execute("BEGIN;");
}

TransactionScope::~TransactionScope() {
    // A rollback that fails leaves its journal, from which the next start undoes the changes.
    if (outermost_ && isInTransaction()) sqlite3_exec(GlobalSchedule::pdb, "ROLLBACK;", nullptr, nullptr, nullptr);
}

void TransactionScope::commit() const {
    if (outermost_) execute("COMMIT;");
}

}  // namespace store
