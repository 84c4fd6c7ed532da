#pragma once

#include <filesystem>
#include <type_traits>
#include <utility>

/// The save: an encrypted SQLite database behind typed functions. Whatever can't be read or written throws
/// `engine::FatalError` with the file and the reason; a query without rows answers with defaults.
namespace store {

/// Where the save lies, in the player's folder.
std::filesystem::path file();

/// Opens the save, which starts out empty when it is missing, and keys it.
void open();
/// Opens an empty database that is no file, in place of the save.
void openInMemory();
/// The same, holding the tables that tune the game, for tools that have no player.
void openBalance();
/// Closes the save if it is open.
void close();

/// Whether the save has been seeded. As the first read, this is where a wrong key or a damaged file shows.
[[nodiscard]] bool tablesExist();
/// Creates all tables with a new player's rows and makes the player number.
void createAndSeed();

/// One level of a transaction; use `transaction`. Only the outermost level talks to the database.
class TransactionScope {
public:
    TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;
    /// Rolls back whatever was not committed.
    ~TransactionScope();

    void commit() const;

private:
    bool outermost_;
};

/// Stores everything that `action` writes, or nothing if it throws, and returns its result. Transactions nest.
template <typename Action>
auto transaction(Action&& action) {
    const TransactionScope scope;
    if constexpr (std::is_void_v<std::invoke_result_t<Action>>) {
        std::forward<Action>(action)();
        scope.commit();
    } else {
        auto result = std::forward<Action>(action)();
        scope.commit();
        return result;
    }
}

}  // namespace store
