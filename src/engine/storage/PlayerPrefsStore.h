#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/storage/SqliteStatement.h"

struct sqlite3;

namespace Engine {

/// A typed key-value preference store kept in one SQLite file.
///
/// Set, delete and delete-all only touch an in-memory list of pending
/// changes, so they are cheap enough to call every frame; reads see those
/// pending changes, and rows once read stay in memory, so a value read every
/// frame costs a hash lookup rather than a query. `Save` commits everything pending in one transaction,
/// and the file is opened in WAL mode with synchronous=FULL, so a Save that
/// returned true survives a crash or power cut. Each value keeps its type: an
/// int read as a float (or the other way round) gives the caller's default.
///
/// A file that is not a database or fails its integrity check on open is
/// reported and renamed to "<name>.corrupt-<unix time>", then a fresh store
/// is created in its place. When no database can be opened at all, the store
/// keeps working in memory and every Save reports false.
class PlayerPrefsStore final {
public:
    explicit PlayerPrefsStore(std::filesystem::path file);
    /// Saves whatever is pending.
    ~PlayerPrefsStore();
    PlayerPrefsStore(const PlayerPrefsStore&) = delete;
    PlayerPrefsStore& operator=(const PlayerPrefsStore&) = delete;
    PlayerPrefsStore(PlayerPrefsStore&&) = delete;
    PlayerPrefsStore& operator=(PlayerPrefsStore&&) = delete;

    const std::filesystem::path& File() const { return file; }
    /// False when the database could not be opened and values live in memory only.
    bool IsOpen() const { return database != nullptr; }

    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int def = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float def = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view def = "") const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Commits every pending change in one durable transaction. True when
    /// nothing was pending or the commit reached the disk; on failure the
    /// changes stay pending for the next Save.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    enum class OpenResult { Ok, Corrupt, Failed };

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    struct DatabaseCloser {
        void operator()(sqlite3* handle) const;
    };

    void _Open();
    OpenResult _TryOpen();
    void _CloseDatabase();
    void _MoveAside();
    void _Set(std::string_view key, Value value);
    std::optional<Value> _Find(std::string_view key) const;
    bool _Execute(SqliteStatement& statement);
    bool _Commit();

    std::filesystem::path file;
    // The database is declared before the statements so it is closed after
    // they are finalized.
    std::unique_ptr<sqlite3, DatabaseCloser> database;
    mutable SqliteStatement selectStatement;
    SqliteStatement upsertStatement;
    SqliteStatement deleteStatement;
    SqliteStatement deleteAllStatement;
    SqliteStatement beginStatement;
    SqliteStatement commitStatement;
    SqliteStatement rollbackStatement;
    /// Key to new value; an empty optional marks a pending delete.
    std::unordered_map<std::string, std::optional<Value>, KeyHash, std::equal_to<>> pending;
    /// Rows as the file holds them, filled as they are read (an empty optional
    /// remembers a key the file does not have). This store is the file's only
    /// writer, so the copy stays true; a commit folds the pending changes in.
    mutable std::unordered_map<std::string, std::optional<Value>, KeyHash, std::equal_to<>> fileRows;
    /// A DeleteAll not yet committed: stored rows are hidden from reads.
    bool pendingDeleteAll = false;
    bool saveFailureReported = false;
};

} // namespace Engine
