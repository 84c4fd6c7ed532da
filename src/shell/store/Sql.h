#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

struct sqlite3_stmt;

/// Statements on the open save, for the store's own functions and for tests. Values are bound to `?`, in order. A row
/// that fills a struct is read by column name; a lone value may be read by its place.
namespace store {

/// Throws `engine::FatalError` unless `result` is one of SQLite's codes for success.
void check(int result);

/// Runs any number of statements that take no values.
void executeScript(const char* sql);

/// One cell of the current row, which reads as whatever type it initialises. NULL reads as 0 or as no text.
class Cell {
public:
    Cell(sqlite3_stmt* statement, int column) : statement_(statement), column_(column) {}

    operator int() const;
    operator bool() const;
    operator double() const;
    operator std::string() const;

private:
    sqlite3_stmt* statement_;
    int column_;
};

/// A prepared statement and, after `next`, its current row.
class Statement {
public:
    template <typename... Values>
    explicit Statement(std::string_view sql, const Values&... values) {
        prepare(sql);
        (bind(values), ...);
    }

    /// Steps on; false when there is no further row.
    bool next();
    Cell operator[](int column) const { return {statement_.get(), column}; }
    /// The cell of the result column of that name, in any case, as SQL compares names. A name that no column has, or
    /// that two have, throws `engine::FatalError`: a select and the struct that it fills can't drift apart unseen.
    Cell operator[](std::string_view name) const { return {statement_.get(), column(name)}; }

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    void prepare(std::string_view sql);
    int column(std::string_view name) const;
    void bind(int value);
    void bind(std::string_view text);
    template <typename Enum>
    requires std::is_enum_v<Enum>
    void bind(Enum value) { bind(static_cast<int>(value)); }

    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
    int bound_ = 0;
};

using Row = const Statement&;

template <typename... Values>
void execute(std::string_view sql, const Values&... values) {
    Statement(sql, values...).next();
}

/// Every row, as `read` makes it.
template <typename Read, typename... Values>
auto selectAll(Read read, std::string_view sql, const Values&... values) {
    std::vector<std::invoke_result_t<Read, Row>> rows;
    for (Statement statement(sql, values...); statement.next();) rows.push_back(read(statement));
    return rows;
}

/// The first row, as `read` makes it, if there is one.
template <typename Read, typename... Values>
auto selectFirst(Read read, std::string_view sql, const Values&... values) {
    Statement statement(sql, values...);
    return statement.next() ? std::optional(read(statement)) : std::nullopt;
}

/// The first row, as `read` makes it, or that type's defaults.
template <typename Read, typename... Values>
auto selectOne(Read read, std::string_view sql, const Values&... values) {
    return selectFirst(read, sql, values...).value_or(std::invoke_result_t<Read, Row>{});
}

inline int readNumber(Row row) {
    return row[0];
}

/// The first cell of the first row, or 0.
template <typename... Values>
int number(std::string_view sql, const Values&... values) {
    return selectOne(readNumber, sql, values...);
}

}  // namespace store
