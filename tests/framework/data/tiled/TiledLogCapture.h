/*
 * Keeps the tiled log in memory as pairs of level and text, which tests read by level and clear
 * between steps. Sink and debug switch are static, so a derived fixture that overrides SetUp or
 * TearDown has to call the one here as well.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/data/tiled/TiledLog.h"

// Fixture base: records every line the map reader logs (debug lines too)
// and restores the default sink afterwards.
class TiledLogCapture : public testing::Test {
protected:
    using Level = Client::Framework::Tiled::TiledLog::Level;

    void SetUp() override
    {
        Client::Framework::Tiled::TiledLog::SetDebugEnabled(true);
        Client::Framework::Tiled::TiledLog::SetSink(
            [this](Level level, const std::string& message) { lines.emplace_back(level, message); });
    }

    void TearDown() override
    {
        // The installed sink writes into this object, so it must be gone before the fixture is
        // destroyed.
        Client::Framework::Tiled::TiledLog::SetSink({});
        Client::Framework::Tiled::TiledLog::SetDebugEnabled(false);
    }

    // Returns copies in the order of logging, so a result stays valid after lines is cleared.
    std::vector<std::string> Lines(Level level) const
    {
        std::vector<std::string> result;
        for (const auto& [lineLevel, message] : lines) {
            if (lineLevel == level) {
                result.push_back(message);
            }
        }
        return result;
    }

    static std::string Fixture(const std::string& name)
    {
        std::ifstream file(std::string(TILED_FIXTURE_DIR) + "/" + name, std::ios::binary);
        EXPECT_TRUE(file.good()) << name;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::vector<std::pair<Level, std::string>> lines;
};
