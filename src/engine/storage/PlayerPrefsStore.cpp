/*
 * Keeps preferences in three layers: pending changes, rows already read, and the SQLite file.
 * Setters and deletes write only to the pending map; _Find searches the layers in that order and
 * remembers what the file answered. Save runs _Commit, which replays the pending map in one
 * transaction, and only after success folds it into the remembered rows. Opening checks the file,
 * moves a corrupt one aside and tries once more; if that fails too, the database pointer stays
 * null and the pending map alone serves reads.
 */
#include "engine/storage/PlayerPrefsStore.h"

#include <chrono>
#include <limits>
#include <string>
#include <system_error>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// Untyped value column: SQLite keeps each value's own storage class
// (INTEGER, REAL, TEXT), which is how values keep their type.
constexpr std::string_view CreateTableSql
    = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// How long a statement waits for a lock held by another connection before it fails as busy.
constexpr int BusyTimeoutMilliseconds = 5000;

// SQLite leaves the handle null only when it could not allocate the connection, so that case needs
// a text of its own.
std::string DatabaseError(sqlite3* database)
{
    return database != nullptr ? sqlite3_errmsg(database) : "out of memory";
}

// Extended codes carry the primary code in their low byte: 267 & 0xff is 11, which is
// SQLITE_CORRUPT. Without the mask, the detailed corruption codes would be taken for ordinary
// failures.
bool IsCorruptionCode(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

/// Runs a pragma and returns the text of its first row's first column.
std::optional<std::string> PragmaText(sqlite3* database, std::string_view sql, int& code)
{
    SqliteStatement statement(database, sql);
    if (!statement.IsValid()) {
        code = sqlite3_extended_errcode(database);
        return std::nullopt;
    }
    code = sqlite3_step(statement.Get());
    if (code != SQLITE_ROW) {
        code = sqlite3_extended_errcode(database);
        return std::nullopt;
    }
    // The text belongs to the statement, so it is copied before the statement goes out of scope.
    const unsigned char* text = sqlite3_column_text(statement.Get(), 0);
    std::string result = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    code = SQLITE_OK;
    return result;
}

} // namespace

void PlayerPrefsStore::DatabaseCloser::operator()(sqlite3* handle) const
{
    sqlite3_close_v2(handle);
}

PlayerPrefsStore::PlayerPrefsStore(std::filesystem::path path)
    : file(std::move(path))
{
    _Open();
}

PlayerPrefsStore::~PlayerPrefsStore()
{
    // Saving needs the open database and its prepared statements, so it has to come before the
    // close.
    Save();
    _CloseDatabase();
}

void PlayerPrefsStore::_Open()
{
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    OpenResult result = _TryOpen();
    // Only a corrupt file is moved aside. A Failed result, such as a locked file or a missing
    // permission, leaves it where it is, because its content may be fine. There is one retry, so a
    // second bad result cannot loop.
    if (result == OpenResult::Corrupt) {
        _MoveAside();
        result = _TryOpen();
    }
    if (result != OpenResult::Ok) {
        // A failed attempt can leave a live handle behind. Dropping it makes IsOpen false, which
        // is how Save and _Find learn that there is no file to use.
        _CloseDatabase();
        Log::Error("Preference store " + file.string() + " could not be opened; preferences will not be saved");
    }
}

PlayerPrefsStore::OpenResult PlayerPrefsStore::_TryOpen()
{
    // The connection is opened without SQLite's own mutex, so two threads must not use one store
    // at the same time.
    sqlite3* handle = nullptr;
    const int openCode = sqlite3_open_v2(
        file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually returns a handle even when opening fails, and it must be closed. Taking
    // ownership before the check covers that path and keeps the handle alive for the error text.
    database.reset(handle);
    if (openCode != SQLITE_OK) {
        Log::Error("Preference store " + file.string() + " failed to open: " + DatabaseError(handle));
        return IsCorruptionCode(openCode) ? OpenResult::Corrupt : OpenResult::Failed;
    }
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, BusyTimeoutMilliseconds);

    int code = SQLITE_OK;
    // A sound file answers with the single row "ok"; other text describes damage and counts as
    // corruption. With no row at all the error code decides, so a file that is merely busy is not
    // moved aside.
    const auto check = PragmaText(handle, "PRAGMA quick_check", code);
    if (!check || *check != "ok") {
        const bool corrupt = (check && *check != "ok") || IsCorruptionCode(code);
        Log::Error("Preference store " + file.string()
            + " failed its integrity check: " + (check ? *check : DatabaseError(handle)));
        return corrupt ? OpenResult::Corrupt : OpenResult::Failed;
    }
    const auto mode = PragmaText(handle, "PRAGMA journal_mode=WAL", code);
    if (!mode || *mode != "wal") {
        Log::Error("Preference store " + file.string() + " cannot use WAL: " + (mode ? *mode : DatabaseError(handle)));
        return IsCorruptionCode(code) ? OpenResult::Corrupt : OpenResult::Failed;
    }
    // FULL makes every commit fsync the WAL, which is what lets a returned
    // Save survive a power cut.
    if (sqlite3_exec(handle, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_exec(handle, std::string(CreateTableSql).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        code = sqlite3_extended_errcode(handle);
        Log::Error("Preference store " + file.string() + " could not be prepared: " + DatabaseError(handle));
        return IsCorruptionCode(code) ? OpenResult::Corrupt : OpenResult::Failed;
    }

    // Prepared only now because SQLite resolves the table name while preparing, so prefs must
    // already exist.
    selectStatement = SqliteStatement(handle, "SELECT value FROM prefs WHERE key = ?1");
    upsertStatement = SqliteStatement(handle,
        "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    deleteStatement = SqliteStatement(handle, "DELETE FROM prefs WHERE key = ?1");
    deleteAllStatement = SqliteStatement(handle, "DELETE FROM prefs");
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and
    // not halfway through the changes.
    beginStatement = SqliteStatement(handle, "BEGIN IMMEDIATE");
    commitStatement = SqliteStatement(handle, "COMMIT");
    rollbackStatement = SqliteStatement(handle, "ROLLBACK");
    for (const SqliteStatement* statement : {&selectStatement, &upsertStatement, &deleteStatement, &deleteAllStatement,
             &beginStatement, &commitStatement, &rollbackStatement}) {
        if (!statement->IsValid()) {
            Log::Error(
                "Preference store " + file.string() + " could not prepare a statement: " + DatabaseError(handle));
            return OpenResult::Failed;
        }
    }
    return OpenResult::Ok;
}

// The statements go first because they belong to the connection. Member order gives this sequence
// only on destruction, so here it is spelled out.
void PlayerPrefsStore::_CloseDatabase()
{
    selectStatement = {};
    upsertStatement = {};
    deleteStatement = {};
    deleteAllStatement = {};
    beginStatement = {};
    commitStatement = {};
    rollbackStatement = {};
    database.reset();
}

// Renames the broken file, for example from prefs.db to prefs.db.corrupt-100, or to
// prefs.db.corrupt-100-1 if that name is taken. The database is closed first so that nothing holds
// the files while they move. If the rename fails, the retry in _Open works on the same file again.
void PlayerPrefsStore::_MoveAside()
{
    _CloseDatabase();
    const auto now
        = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::filesystem::path aside = file;
    aside += ".corrupt-" + std::to_string(now);
    std::error_code error;
    // Two bad opens within one second must not overwrite the first copy.
    for (int attempt = 1; std::filesystem::exists(aside, error); ++attempt) {
        aside = file;
        aside += ".corrupt-" + std::to_string(now) + "-" + std::to_string(attempt);
    }
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Error("Could not move corrupt preference store " + file.string() + " aside: " + error.message());
        return;
    }
    // The log belongs to the broken file: keep it next to the copy under the
    // name SQLite pairs with it, so the copy can still be examined whole.
    const std::filesystem::path wal = std::filesystem::path(file.string() + "-wal");
    if (std::filesystem::exists(wal, error)) {
        std::filesystem::rename(wal, std::filesystem::path(aside.string() + "-wal"), error);
    }
    // This file is only an index that SQLite rebuilds from the log, so it is dropped instead of
    // kept with the copy.
    std::filesystem::remove(std::filesystem::path(file.string() + "-shm"), error);
    Log::Error(
        "Corrupt preference store " + file.string() + " moved to " + aside.string() + "; starting a fresh store");
}

// The last change to a key wins, and setting a key whose delete is pending brings it back. The map
// can be searched by string_view, so a std::string key is built only for a key not yet pending.
void PlayerPrefsStore::_Set(std::string_view key, Value value)
{
    auto found = pending.find(key);
    if (found != pending.end()) {
        found->second = std::move(value);
    } else {
        pending.emplace(std::string(key), std::move(value));
    }
}

// An empty result means the key is absent, or holds something that none of the three value types
// can represent.
std::optional<PlayerPrefsStore::Value> PlayerPrefsStore::_Find(std::string_view key) const
{
    // A pending delete is an entry with an empty optional. Returning it here stops the search, so
    // the row still in the file is not seen.
    if (const auto found = pending.find(key); found != pending.end()) {
        return found->second;
    }
    if (pendingDeleteAll || !selectStatement.IsValid()) {
        return std::nullopt;
    }
    if (const auto found = fileRows.find(key); found != fileRows.end()) {
        return found->second;
    }
    sqlite3_stmt* statement = selectStatement.Get();
    // SQLITE_STATIC makes SQLite use the caller's characters without copying them, which works
    // because the step is over before key can go away.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    std::optional<Value> result;
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 stored = sqlite3_column_int64(statement, 0);
            // A stored 3000000000 does not fit an int and is treated as absent, not cut down to a
            // wrong number.
            if (stored >= std::numeric_limits<int>::min() && stored <= std::numeric_limits<int>::max()) {
                result = static_cast<int>(stored);
            }
            break;
        }
        case SQLITE_FLOAT:
            // Floats are widened to double when saved, so narrowing here gives back the same
            // finite value.
            result = static_cast<float>(sqlite3_column_double(statement, 0));
            break;
        case SQLITE_TEXT: {
            // The length is asked after the text, so that it counts the bytes of the UTF-8 form
            // just fetched.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            result = std::string(
                text != nullptr ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
            break;
        }
        default:
            break;
        }
    } else if (code != SQLITE_DONE) {
        Log::Error("Preference store " + file.string() + " read failed: " + DatabaseError(database.get()));
        // A failed read is not remembered: the next one asks the file again.
        selectStatement.Reset();
        return result;
    }
    // The reset ends the read, which would otherwise keep its snapshot of the file open. The
    // result is already copied, since column pointers do not outlive the reset.
    selectStatement.Reset();
    // An empty result is stored as well, so asking again for a missing key does not cost another
    // query.
    fileRows.emplace(std::string(key), result);
    return result;
}

void PlayerPrefsStore::SetInt(std::string_view key, int value)
{
    _Set(key, value);
}

int PlayerPrefsStore::GetInt(std::string_view key, int def) const
{
    const auto value = _Find(key);
    const int* stored = value ? std::get_if<int>(&*value) : nullptr;
    return stored != nullptr ? *stored : def;
}

void PlayerPrefsStore::SetFloat(std::string_view key, float value)
{
    _Set(key, value);
}

float PlayerPrefsStore::GetFloat(std::string_view key, float def) const
{
    const auto value = _Find(key);
    const float* stored = value ? std::get_if<float>(&*value) : nullptr;
    return stored != nullptr ? *stored : def;
}

void PlayerPrefsStore::SetString(std::string_view key, std::string_view value)
{
    _Set(key, std::string(value));
}

std::string PlayerPrefsStore::GetString(std::string_view key, std::string_view def) const
{
    // Not const, because _Find returned a copy and its string can be moved out.
    auto value = _Find(key);
    std::string* stored = value ? std::get_if<std::string>(&*value) : nullptr;
    return stored != nullptr ? std::move(*stored) : std::string(def);
}

bool PlayerPrefsStore::HasKey(std::string_view key) const
{
    return _Find(key).has_value();
}

// The delete is recorded without looking whether the key exists; deleting a missing row at commit
// does nothing.
void PlayerPrefsStore::DeleteKey(std::string_view key)
{
    auto found = pending.find(key);
    if (found != pending.end()) {
        found->second.reset();
    } else {
        pending.emplace(std::string(key), std::nullopt);
    }
}

// Earlier pending changes are moot once everything goes, so they are dropped. Later sets fill the
// map again and are applied after the wipe, so DeleteAll followed by SetInt leaves just that one
// key.
void PlayerPrefsStore::DeleteAll()
{
    pending.clear();
    pendingDeleteAll = true;
}

// Resets the statement whatever the outcome, so that it can be bound and run again.
bool PlayerPrefsStore::_Execute(SqliteStatement& statement)
{
    const int code = sqlite3_step(statement.Get());
    statement.Reset();
    return code == SQLITE_DONE || code == SQLITE_ROW;
}

// Replays the pending changes between BEGIN and COMMIT, stopping at the first failure. It does not
// alter the pending map, so Save can try the same changes again.
bool PlayerPrefsStore::_Commit()
{
    if (!_Execute(beginStatement)) {
        return false;
    }
    bool ok = !pendingDeleteAll || _Execute(deleteAllStatement);
    for (auto it = pending.begin(); ok && it != pending.end(); ++it) {
        const std::string& key = it->first;
        if (!it->second) {
            sqlite3_bind_text(deleteStatement.Get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            ok = _Execute(deleteStatement);
            continue;
        }
        sqlite3_stmt* upsert = upsertStatement.Get();
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        const Value& value = *it->second;
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int(upsert, 2, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            sqlite3_bind_double(upsert, 2, static_cast<double>(*real));
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        ok = _Execute(upsertStatement);
    }
    if (ok && _Execute(commitStatement)) {
        return true;
    }
    // The message is taken before the rollback, which would replace it with its own outcome.
    const std::string reason = DatabaseError(database.get());
    // Some errors make SQLite end the transaction by itself, and a ROLLBACK would then fail.
    // Autocommit is off only while a transaction is open, and one left open would make the next
    // BEGIN fail.
    if (!sqlite3_get_autocommit(database.get())) {
        _Execute(rollbackStatement);
    }
    Log::Error("Preference store " + file.string() + " could not save: " + reason);
    return false;
}

bool PlayerPrefsStore::Save()
{
    if (pending.empty() && !pendingDeleteAll) {
        return true;
    }
    if (!IsOpen()) {
        // Logged once: callers save after many writes and the cause was
        // already reported when the open failed.
        if (!saveFailureReported) {
            Log::Error("Preference store " + file.string() + " is not open; changes are not saved");
            saveFailureReported = true;
        }
        return false;
    }
    if (!_Commit()) {
        return false;
    }
    // Rows remembered from before the wipe no longer exist. They must go before the pending values
    // are folded in, or the newly saved ones would be lost with them.
    if (pendingDeleteAll) {
        fileRows.clear();
    }
    // Deleted keys arrive as empty optionals, which in this map means that the file has no such
    // row.
    for (auto& [key, value] : pending) {
        fileRows.insert_or_assign(key, std::move(value));
    }
    pending.clear();
    pendingDeleteAll = false;
    return true;
}

} // namespace Engine
