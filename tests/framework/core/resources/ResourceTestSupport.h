#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace ResourceTest {

/// Every log line of a test, with its level.
class LogCapture final {
public:
    LogCapture()
    {
        listener = Engine::Log::AddListener(
            [this](Engine::Log::Level level, const std::string& line) { lines.emplace_back(level, line); });
    }
    ~LogCapture() { Engine::Log::RemoveListener(listener); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(const std::string& text) const
    {
        int n = 0;
        for (const auto& [level, line] : lines) {
            n += line == text ? 1 : 0;
        }
        return n;
    }
    int CountLevel(Engine::Log::Level wanted) const
    {
        int n = 0;
        for (const auto& [level, line] : lines) {
            n += level == wanted ? 1 : 0;
        }
        return n;
    }
    void Clear() { lines.clear(); }

    std::vector<std::pair<Engine::Log::Level, std::string>> lines;

private:
    int listener = 0;
};

/// A fresh world and an empty resource root in a temporary folder.
class WorldWithResources : public ::testing::Test {
protected:
    WorldWithResources()
    {
        Engine::Log::SetQuiet(true);
        std::string pattern = (std::filesystem::temp_directory_path() / "cuberun-resman-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        root = pattern;
        Engine::Resources::SetRoot(root);
    }
    ~WorldWithResources() override
    {
        Engine::Resources::SetRoot(CUBERUN_RESOURCE_DIR);
        std::filesystem::remove_all(root);
    }

    void WriteFile(const std::string& relative, const std::string& content)
    {
        const auto file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    void Frame() { world.Step(1.0f / 60.0f); }

    std::filesystem::path root;
    Engine::World world;
    LogCapture log;
};

} // namespace ResourceTest
