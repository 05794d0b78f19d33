#pragma once

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace StorageTest {

/// A fresh folder under the system temporary folder, removed with its content.
class TempFolder final {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "cuberun-storage-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path = pattern;
    }
    ~TempFolder()
    {
        std::error_code error;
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
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path;
};

struct LogLine {
    spdlog::level::level_enum level = spdlog::level::info;
    std::string text;
};

/// Routes the default logger into a list for the lifetime of the object.
class LogCapture final {
public:
    LogCapture() : previous(spdlog::default_logger())
    {
        auto logger = std::make_shared<spdlog::logger>("capture", sink);
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
    }
    ~LogCapture() { spdlog::set_default_logger(previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    LogCapture(LogCapture&&) = delete;
    LogCapture& operator=(LogCapture&&) = delete;

    std::vector<LogLine> Lines() const
    {
        std::lock_guard lock(sink->linesMutex);
        return sink->lines;
    }
    std::vector<LogLine> Lines(spdlog::level::level_enum level) const
    {
        std::vector<LogLine> matching;
        for (const LogLine& line : Lines()) {
            if (line.level == level) {
                matching.push_back(line);
            }
        }
        return matching;
    }
    /// True when some line of `level` contains every one of `parts`.
    bool Has(spdlog::level::level_enum level, std::initializer_list<std::string_view> parts) const
    {
        for (const LogLine& line : Lines(level)) {
            bool all = true;
            for (std::string_view part : parts) {
                all = all && line.text.find(part) != std::string::npos;
            }
            if (all) {
                return true;
            }
        }
        return false;
    }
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
        std::lock_guard lock(sink->linesMutex);
        sink->lines.clear();
    }

private:
    class Sink final : public spdlog::sinks::base_sink<std::mutex> {
    public:
        std::mutex linesMutex;
        std::vector<LogLine> lines;

    protected:
        void sink_it_(const spdlog::details::log_msg& message) override
        {
            std::lock_guard lock(linesMutex);
            lines.push_back({message.level, std::string(message.payload.data(), message.payload.size())});
        }
        void flush_() override {}
    };

    std::shared_ptr<Sink> sink = std::make_shared<Sink>();
    std::shared_ptr<spdlog::logger> previous;
};

inline std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
        sqlite3_stmt* statement = _Prepare(sql, parameters);
        while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            values.emplace_back(text != nullptr ? text : "");
        }
        sqlite3_finalize(statement);
        return values;
    }

    void Execute(const std::string& sql, const std::vector<std::string>& parameters = {})
    {
        sqlite3_stmt* statement = _Prepare(sql, parameters);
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
            sqlite3_bind_text(statement, static_cast<int>(i + 1), parameters[i].c_str(), -1, SQLITE_TRANSIENT);
        }
        return statement;
    }

    sqlite3* database = nullptr;
};

} // namespace StorageTest
