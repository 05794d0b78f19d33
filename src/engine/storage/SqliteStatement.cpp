/*
 * Owns one compiled SQLite statement; a failed preparation or a move leaves a null handle, which
 * sqlite3_finalize accepts as a no-op.
 */
#include "engine/storage/SqliteStatement.h"

#include <utility>

#include <sqlite3.h>

namespace Engine {

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql)
{
    // The length is passed because a string_view need not end in a null byte.
    if (sqlite3_prepare_v3(
            database, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement(std::exchange(other.statement, nullptr))
{
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(statement);
        statement = std::exchange(other.statement, nullptr);
    }
    return *this;
}

void SqliteStatement::Reset()
{
    if (statement != nullptr) {
        sqlite3_reset(statement);
        // A reset keeps the bound values, so they are cleared separately.
        sqlite3_clear_bindings(statement);
    }
}

} // namespace Engine
