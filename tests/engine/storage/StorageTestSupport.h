/*
 * Gives the storage tests their surroundings: a throwaway folder, a recorder for log lines,
 * whole-file reads and writes, and a raw SQLite connection beside the store. Each class ties one
 * resource to its own lifetime and forbids copying and moving, so cleanup happens exactly once.
 * Log lines arrive through a listener and are read back as copies under a mutex, while database
 * errors are reported as test failures instead of exceptions.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/Log.h"

namespace StorageTest {

/// A fresh folder under the system temporary folder, removed with its content.
class TempFolder final {
public:
    TempFolder()
    {
        // mkdtemp overwrites the six X characters in place with a unique suffix, so it needs a
        // writable buffer that it can change, not a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "cuberun-storage-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path = pattern;
    }
    ~TempFolder()
    {
        std::error_code error;
        // The overload with an error code doesn't throw on a file system error, which matters in a
        // destructor.
        std::filesystem::remove_all(path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    TempFolder(TempFolder&&) = delete;
    TempFolder& operator=(TempFolder&&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(std::string_view name) const { return path / name; }

    /// Names of the entries of `folder` (the temporary folder by default).
    std::vector<std::string> Entries(const std::filesystem::path& folder = {}) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? path : folder)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no defined order; sorting lets tests compare the result or index
        // into it.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path;
};

struct LogLine {
    Engine::Log::Level level = Engine::Log::Level::Info;
    std::string text;
};

/// Records every log line written while the object lives.
class LogCapture final {
public:
    // The listener captures this, so the object has to stay at one address until it is removed.
    // That is why moving is deleted as well as copying.
    LogCapture()
        : listener(Engine::Log::AddListener([this](Engine::Log::Level level, const std::string& text) {
            std::lock_guard lock(linesMutex);
            lines.push_back({level, text});
        }))
    {
    }
    // Runs before the members are destroyed, so the listener is unregistered while the vector and
    // mutex it uses still exist.
    ~LogCapture() { Engine::Log::RemoveListener(listener); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    LogCapture(LogCapture&&) = delete;
    LogCapture& operator=(LogCapture&&) = delete;

    // Returns a copy, so a caller can walk the lines while other code keeps logging.
    std::vector<LogLine> Lines() const
    {
        std::lock_guard lock(linesMutex);
        return lines;
    }
    std::vector<LogLine> Lines(Engine::Log::Level level) const
    {
        std::vector<LogLine> matching;
        // Goes through the locking overload and takes no lock itself; std::mutex is not recursive,
        // so locking here as well would block.
        for (const LogLine& line : Lines()) {
            if (line.level == level) {
                matching.push_back(line);
            }
        }
        return matching;
    }
    /// True when some line of `level` contains every one of `parts`.
    bool Has(Engine::Log::Level level, std::initializer_list<std::string_view> parts) const
    {
        for (const LogLine& line : Lines(level)) {
            bool all = true;
            for (std::string_view part : parts) {
                // The parts may appear in any order and may overlap. With no parts, any line of
                // the level matches.
                all = all && line.text.find(part) != std::string::npos;
            }
            if (all) {
                return true;
            }
        }
        return false;
    }
    // An empty part is found in every line, so callers skip empty strings before asking that
    // something is absent.
    bool AnyContains(std::string_view part) const
    {
        for (const LogLine& line : Lines()) {
            if (line.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    void Clear()
    {
        std::lock_guard lock(linesMutex);
        lines.clear();
    }

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex linesMutex;
    std::vector<LogLine> lines;
    // Registered last, once the fields it writes to exist.
    int listener = 0;
};

// A file that can't be opened reads as an empty string without any failure, so tests that search
// for absent text must first check that there is content.
inline std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content and creates the file if needed, but not its folder.
inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// A direct connection to a preference file, for looking at and tampering
/// with rows the way an outside program would.
class RawDatabase final {
public:
    explicit RawDatabase(const std::filesystem::path& file)
    {
        // SQLITE_OPEN_CREATE is left out, so a wrong path fails the test instead of producing an
        // empty database.
        if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(database);
        }
    }
    ~RawDatabase() { sqlite3_close_v2(database); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;
    RawDatabase(RawDatabase&&) = delete;
    RawDatabase& operator=(RawDatabase&&) = delete;

    /// The first column of every row the query returns, as text.
    std::vector<std::string> Column(const std::string& sql, const std::vector<std::string>& parameters = {})
    {
        std::vector<std::string> values;
        // A statement that fails to prepare comes back null: the loop is skipped, the result is
        // empty, and finalizing null does nothing.
        sqlite3_stmt* statement = _Prepare(sql, parameters);
        while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            // SQL NULL becomes an empty string, so the two look the same to the caller.
            values.emplace_back(text != nullptr ? text : "");
        }
        sqlite3_finalize(statement);
        return values;
    }

    void Execute(const std::string& sql, const std::vector<std::string>& parameters = {})
    {
        sqlite3_stmt* statement = _Prepare(sql, parameters);
        // Expects a statement that returns no rows, such as an UPDATE; one that yields a row ends
        // in SQLITE_ROW and counts as a failure.
        if (statement != nullptr && sqlite3_step(statement) != SQLITE_DONE) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(database);
        }
        sqlite3_finalize(statement);
    }

private:
    sqlite3_stmt* _Prepare(const std::string& sql, const std::vector<std::string>& parameters)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(database);
            return nullptr;
        }
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            // SQLite numbers parameters from 1, so parameters[0] fills ?1. The length of -1 means
            // text up to its first zero byte.
            sqlite3_bind_text(statement, static_cast<int>(i + 1), parameters[i].c_str(), -1, SQLITE_TRANSIENT);
        }
        return statement;
    }

    sqlite3* database = nullptr;
};

} // namespace StorageTest
