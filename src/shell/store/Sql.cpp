/*
 * Runs the store's statements on the one connection in `GlobalSchedule::pdb` and turns SQLite's
 * error codes into `engine::FatalError`. A `Statement` is prepared and bound when constructed;
 * `next` then moves it from row to row. A `Cell` only points into the current row, so it must be
 * read before the next step and while its statement lives.
 */
#include "shell/store/Sql.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>

#include "engine/Errors.h"
#include "shell/GlobalSchedule.h"
#include "shell/store/Database.h"

namespace store {

using game::GlobalSchedule;

namespace {

/// As SQL compares names: in any case.
bool isNamed(const char* column, std::string_view name) {
    // `std::tolower` is undefined for negative values, which a plain `char` can hold.
    const auto folded = [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); };
    return column && std::ranges::equal(std::string_view(column), name, {}, folded, folded);
}

}  // namespace

void check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Without a connection there is no message to fetch, so that case gets its own text.
    const char* reason = result == SQLITE_NOTADB ? "it is damaged, or was written with another key"
                         : GlobalSchedule::pdb   ? sqlite3_errmsg(GlobalSchedule::pdb)
                                                 : "it is not open";
    throw engine::FatalError(file(), fmt::format("the saved game can't be used: {}", reason));
}

void executeScript(const char* sql) {
    check(sqlite3_exec(GlobalSchedule::pdb, sql, nullptr, nullptr, nullptr));
}

Cell::operator int() const {
    return sqlite3_column_int(statement_, column_);
}

Cell::operator bool() const {
    return sqlite3_column_int(statement_, column_) != 0;
}

Cell::operator double() const {
    return sqlite3_column_double(statement_, column_);
}

Cell::operator std::string() const {
    const unsigned char* text = sqlite3_column_text(statement_, column_);
    // The text belongs to SQLite and is gone after the next step; the returned string is a copy.
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool Statement::next() {
    const int result = sqlite3_step(statement_.get());
    check(result);
    return result == SQLITE_ROW;
}

void Statement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void Statement::prepare(std::string_view sql) {
    sqlite3_stmt* prepared = nullptr;
    // Only the first statement in `sql` is compiled, so several at once need `executeScript`.
    check(sqlite3_prepare_v2(GlobalSchedule::pdb, sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
    statement_.reset(prepared);
}

int Statement::column(std::string_view name) const {
    constexpr int Missing = -1;
    int found = Missing;
    for (int column = 0; column < sqlite3_column_count(statement_.get()); ++column) {
        // The search goes on after a match, to catch a second column of the same name.
        if (!isNamed(sqlite3_column_name(statement_.get(), column), name)) continue;
        if (found != Missing) {
            throw engine::FatalError(
                file(), fmt::format("two columns are called {} in: {}", name, sqlite3_sql(statement_.get())));
        }
        found = column;
    }
    if (found == Missing) {
        throw engine::FatalError(file(),
                                 fmt::format("no column is called {} in: {}", name, sqlite3_sql(statement_.get())));
    }
    return found;
}

void Statement::bind(int value) {
    // SQLite counts parameters from 1, so `bound_` is raised before use.
    check(sqlite3_bind_int(statement_.get(), ++bound_, value));
}

void Statement::bind(std::string_view text) {
    // `SQLITE_TRANSIENT` makes SQLite copy the text, so the caller's string may end before the
    // statement runs.
    check(sqlite3_bind_text(statement_.get(), ++bound_, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

}  // namespace store
