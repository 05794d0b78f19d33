#pragma once

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecurePrefs.h"
#include "framework/core/prefs/PlayerPrefsEx.h"

// A fresh data folder with a real SQLite preference file per test, the
// secrets generated into its key file, and the log lines of the test kept
// for inspection.
class TempPrefsStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "cuberun-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        Engine::Log::SetQuiet(true);
        Engine::Log::SetDevelopmentBuild(true);
        listener = Engine::Log::AddListener([this](Engine::Log::Level level, const std::string& line) {
            std::lock_guard lock(linesMutex);
            if (level == Engine::Log::Level::Debug) {
                debugLines.push_back(line);
            }
        });
        Engine::Settings::SetAll(nlohmann::json::object());
        ASSERT_TRUE(Engine::DataFolder::SetRoot(folder));
        OpenStore();
    }

    void TearDown() override
    {
        Engine::PlayerPrefs::Close();
        Engine::SecurePrefs::ClearKeys();
        Client::Framework::Core::PlayerPrefsEx::ResetForTests();
        Engine::Log::RemoveListener(listener);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // (Re)opens the store file as a new process would: secrets resolved
    // again on the next operation.
    void OpenStore()
    {
        Engine::SecurePrefs::ClearKeys();
        Client::Framework::Core::PlayerPrefsEx::ResetForTests();
        ASSERT_TRUE(Engine::PlayerPrefs::Open(folder / "prefs.db"));
    }

    std::vector<std::string> DebugLines()
    {
        std::lock_guard lock(linesMutex);
        return debugLines;
    }

    void ClearLines()
    {
        std::lock_guard lock(linesMutex);
        debugLines.clear();
    }

    std::filesystem::path folder;

private:
    int listener = 0;
    std::mutex linesMutex;
    std::vector<std::string> debugLines;
};
