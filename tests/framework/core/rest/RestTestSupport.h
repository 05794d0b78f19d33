#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/DevServer.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/net/WebRequest.h"

namespace Tests {

/// A fresh headless world stepped with a fixed frame time, the frame loop's
/// HTTP polling, captured log lines and development-build logging.
class RestWorldTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The application registers this hook once per process; the tests
        // stand in for it.
        static const bool hooked = [] {
            Engine::World::AddFrameStartHook([] { Engine::WebRequest::PollAll(); });
            return true;
        }();
        (void)hooked;
    }

    void SetUp() override
    {
        Engine::Settings::SetAll(nlohmann::json::object());
        Engine::Log::SetDevelopmentBuild(true);
        Engine::Log::SetQuiet(true);
        listener = Engine::Log::AddListener([this](Engine::Log::Level level, const std::string& text) {
            std::lock_guard lock(logMutex);
            logLines.push_back({level, text});
        });
        world = std::make_unique<Engine::World>();
    }

    void TearDown() override
    {
        world.reset();
        Engine::Log::RemoveListener(listener);
        Engine::Log::SetQuiet(false);
        Engine::Settings::SetAll(nlohmann::json::object());
    }

    std::unique_ptr<Tools::DevServer> StartServer(Tools::DevServer::Options options = {})
    {
        auto server = std::make_unique<Tools::DevServer>(std::move(options));
        EXPECT_GT(server->Start(), 0);
        return server;
    }

    /// Steps frames of `frameTime` until `done` holds, sleeping `pause` of
    /// real time after each so the server side can move. The frame limit
    /// only keeps a broken test from hanging.
    bool StepUntil(const std::function<bool()>& done, float frameTime = 1.0f / 60.0f,
        std::chrono::milliseconds pause = std::chrono::milliseconds(1), int frameLimit = 20000)
    {
        for (int frame = 0; frame < frameLimit && !done(); ++frame) {
            world->Step(frameTime);
            std::this_thread::sleep_for(pause);
        }
        return done();
    }

    int CountLines(Engine::Log::Level level, const std::string& text)
    {
        std::lock_guard lock(logMutex);
        int count = 0;
        for (const auto& line : logLines) {
            count += line.level == level && line.text == text ? 1 : 0;
        }
        return count;
    }

    void ClearLog()
    {
        std::lock_guard lock(logMutex);
        logLines.clear();
    }

    struct Line {
        Engine::Log::Level level;
        std::string text;
    };

    std::unique_ptr<Engine::World> world;
    std::mutex logMutex;
    std::vector<Line> logLines;
    int listener = 0;
};

} // namespace Tests
