/*
 * Tests the on-screen log window: it keeps a bounded list of lines, is fed directly through Log or
 * by the engine log, and can be shown and closed by touch. The window is reached through
 * Instance(), which belongs to the current Engine::World, so the world of the fixture gives every
 * test an empty list. Logger writes to the engine log, from where its lines reach the window too.
 */
#include "framework/debug/DebugLogWindow.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "framework/debug/Logger.h"

namespace {

using Client::Framework::Debug::DebugLogWindow;
using Client::Framework::Debug::Logger;

class DebugLogWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Log::SetQuiet(true);
        Engine::Log::SetDevelopmentBuild(true);
    }
    // The flag is global and one test switches it off, so it is set back even when an ASSERT
    // leaves that test early.
    void TearDown() override { Engine::Log::SetDevelopmentBuild(true); }
    Engine::World world;
};

TEST_F(DebugLogWindowTest, HoldsTheLast35LinesOldestFirst)
{
    DebugLogWindow& window = DebugLogWindow::Instance();
    struct Case {
        int lines;
        std::string first;
        std::string last;
    };
    const std::vector<Case> cases{
        {1, "line 1", "line 1"}, {35, "line 1", "line 35"}, {36, "line 2", "line 36"}, {100, "line 66", "line 100"}};
    // Carries over between cases, as they share one window; each case only adds the lines still
    // lacking: 1, 34, 1 and 64.
    int logged = 0;
    for (const Case& c : cases) {
        for (; logged < c.lines; ++logged) {
            window.Log("line " + std::to_string(logged + 1));
        }
        const std::vector<std::string> held = window.logMsg();
        ASSERT_EQ(held.size(), std::min<std::size_t>(static_cast<std::size_t>(c.lines), 35u));
        EXPECT_EQ(held.front(), c.first);
        EXPECT_EQ(held.back(), c.last);
    }
}

TEST_F(DebugLogWindowTest, TheEngineLogFeedsItFromAnyThreadWithLevelsMarked)
{
    DebugLogWindow& window = DebugLogWindow::Instance();
    Engine::Log::Info("plain");
    Engine::Log::Warning("careful");
    Engine::Log::Error("broken");
    std::thread worker([] { Engine::Log::Info("from the encoder"); });
    // Joined before the next line is logged, which fixes the order and makes sure the worker's
    // line is in the list when it is read.
    worker.join();
    Logger::Log("through the logger");
    EXPECT_EQ(window.logMsg(),
        (std::vector<std::string>{
            "plain", "[warning] careful", "[error] broken", "from the encoder", "through the logger"}));
}

TEST_F(DebugLogWindowTest, TheLoggerWritesOnlyWhileLoggingIsEnabled)
{
    std::vector<std::string> lines;
    // The listener holds a reference to the local `lines`, so it has to be removed before the test
    // returns.
    const int listener
        = Engine::Log::AddListener([&lines](Engine::Log::Level, const std::string& line) { lines.push_back(line); });
    Engine::Log::SetDevelopmentBuild(false);
    Logger::Log("hidden");
    Logger::LogError("hidden error");
    EXPECT_TRUE(lines.empty());
    // Enabling by hand wins over the release setting made above. The listener then gets only the
    // new line; the two hidden ones are not delivered late.
    Logger::SetEnabled(true);
    Logger::LogWarning("shown");
    EXPECT_EQ(lines, std::vector<std::string>{"shown"});
    Engine::Log::RemoveListener(listener);
}

TEST_F(DebugLogWindowTest, ShownItDrawsOverTheGameAndItsXHidesIt)
{
    DebugLogWindow& window = DebugLogWindow::Instance();
    EXPECT_FALSE(window.activeSelf());
    window.SetActive(true);
    EXPECT_TRUE(window.activeSelf());
    // Gives the window frames in which to draw before its button is touched.
    world.StepFrames(2, 1.0f / 60.0f);
    const Engine::RectF close = DebugLogWindow::CloseButtonRect();
    EXPECT_FLOAT_EQ(close.x, 576.0f);
    EXPECT_FLOAT_EQ(close.width, close.height);
    // The rectangle counts y from the top and touches count it from the bottom, so the centre of
    // the button is subtracted from the design height.
    const Engine::Vector2 at(close.x + close.width / 2.0f,
        static_cast<float>(Engine::Screen::DesignHeight) - (close.y + close.height / 2.0f));
    // A tap needs its start and its end in separate frames, hence a step after each.
    Engine::Input::PushTouch(0, Engine::Input::TouchPhase::Began, at);
    world.StepFrames(1, 1.0f / 60.0f);
    Engine::Input::PushTouch(0, Engine::Input::TouchPhase::Ended, at);
    world.StepFrames(1, 1.0f / 60.0f);
    EXPECT_FALSE(window.activeSelf());
}

TEST_F(DebugLogWindowTest, TheLinesOutliveTheSceneButNotTheWorld)
{
    DebugLogWindow::Instance().Log("before the scene change");
    DebugLogWindow::Instance().gameObject().Destroy();
    // The step lets the destruction take effect. Instance() then still returns the old line, so
    // the list does not depend on the game object.
    world.StepFrames(1, 1.0f / 60.0f);
    EXPECT_EQ(DebugLogWindow::Instance().logMsg().front(), "before the scene change");
    {
        // Instance() follows the newest world even while the fixture's world is alive. The block
        // ends `fresh` before that older one goes.
        Engine::World fresh;
        EXPECT_TRUE(DebugLogWindow::Instance().logMsg().empty());
    }
}

} // namespace
