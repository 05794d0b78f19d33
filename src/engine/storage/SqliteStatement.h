#pragma once

#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// One prepared SQLite statement, finalized with its owner. Reset after
/// every use so it never keeps a read transaction open.
class SqliteStatement final {
public:
    SqliteStatement() = default;
    /// Prepares `sql` on `database`; IsValid tells whether it worked.
    SqliteStatement(sqlite3* database, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;

    bool IsValid() const { return statement != nullptr; }
    sqlite3_stmt* Get() const { return statement; }

    /// Clears bindings and rewinds, ready for the next use.
    void Reset();

private:
    sqlite3_stmt* statement = nullptr;
};

} // namespace Engine
