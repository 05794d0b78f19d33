#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/PlayerPrefsStore.h"

namespace Engine {

/// The engine's plain preference store: a process-wide PlayerPrefsStore.
/// Opened on first use at `DataFolder::Root() / "prefs.db"` unless `Open`
/// chose another file first. Main thread only. Call `Close` at shutdown so
/// pending changes are saved while logging still works.
class PlayerPrefs final {
public:
    PlayerPrefs() = delete;

    /// The file a lazily opened store uses.
    static constexpr std::string_view FileName = "prefs.db";

    /// Saves and closes the current store, then opens `file`. Returns whether
    /// the new store has a working database (see PlayerPrefsStore::IsOpen).
    static bool Open(const std::filesystem::path& file);
    /// Saves and closes the current store; the next call opens the default one.
    static void Close();
    /// The current store, opened on demand.
    static PlayerPrefsStore& Store();

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int def = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Commits pending changes durably; see PlayerPrefsStore::Save.
    static bool Save();
};

} // namespace Engine
