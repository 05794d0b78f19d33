/*
 * Exercises the native services as they behave on the desktop, where the log shows what a device
 * would have done. Requests go through NativeManager, and results come back to the callbacks given
 * with them, either after some frames or when a platform report is called by hand. The back key is
 * fed through the engine's input and takes effect as the world is stepped. The fixture supplies
 * the share page setting and clears the settings afterwards.
 */
#include "framework/native/NativeManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "framework/native/AndroidBackKey.h"
#include "framework/native/NativeHelperDesktop.h"
#include "framework/native/RankingUtility.h"
#include "tests/support/LogCapture.h"

using Client::Framework::AndroidBackKey;
using Client::Framework::NativeHelperDesktop;
using Client::Framework::NativeManager;

namespace {

class NativeManagerTest : public ::testing::Test {
protected:
    // Tweet appends its escaped text directly to this value, so the value ends with an open query
    // parameter.
    void SetUp() override { Engine::Settings::SetAll({{"TweetURL", "https://share.invalid/intent?text="}}); }
    void TearDown() override { Engine::Settings::SetAll(nlohmann::json::object()); }

    TestSupport::LogCapture log;
    Engine::World world;
};

TEST_F(NativeManagerTest, TheVersionIsTheApplicationsAndIsLogged)
{
    EXPECT_EQ(NativeManager::Instance().GetVersion(), Engine::Application::version());
    EXPECT_TRUE(log.Has("GetVertion : " + Engine::Application::version()));
    // The desktop adapter lives on the manager's own object.
    EXPECT_NE(NativeManager::Instance().gameObject().GetComponent<NativeHelperDesktop>(), nullptr);
}

TEST_F(NativeManagerTest, VibrationLastsAHundredMillisecondsPerCount)
{
    // 3 counts of 100 ms each make the 300 ms in the log.
    NativeManager::Instance().Vibration(3);
    EXPECT_TRUE(log.Has("Vibrate: 300 ms (no haptic device)"));
}

TEST_F(NativeManagerTest, ATweetOpensTheEscapedPageAndReportsSuccessAfterASecond)
{
    std::vector<std::string> results;
    // Message and address are joined with a space and escaped as one text. The address's own "&"
    // becomes %26, so "b=2" stays inside the text and does not become a parameter of the share
    // page.
    NativeManager::Instance().Tweet("Cleared 12 & more!", "https://game.invalid/p?a=1&b=2", "shot.png",
        Engine::Unowned([&](const std::string& result) { results.push_back(result); }));
    EXPECT_TRUE(log.Has("OpenURL (headless, not opened): https://share.invalid/intent?text="
                        "Cleared%2012%20%26%20more%21%20https%3A%2F%2Fgame.invalid%2Fp%3Fa%3D1%26b%3D2"));
    // Nothing after 50 frames and the result after 70: the two checks bracket the one-second delay
    // without depending on the exact frame.
    world.StepFrames(50);
    EXPECT_TRUE(results.empty());
    world.StepFrames(20);
    EXPECT_EQ(results, std::vector<std::string>{"success"});
}

TEST_F(NativeManagerTest, TheEmptyPlatformServicesNeverReport)
{
    int saved = 0;
    // The callback is kept although nothing is saved, which is what the direct report at the end
    // of this test relies on.
    NativeManager::Instance().SaveCameraRoll("shot.png", Engine::Unowned([&](const std::string&) { saved += 1; }));
    NativeManager::Instance().SetLocalNitificationAddTime("Lives are full", 3600);
    NativeManager::Instance().ClearLocalNitification();
    world.StepFrames(5);
    EXPECT_EQ(saved, 0);
    // The platform's own report still reaches the kept callback.
    NativeManager::Instance().SaveCameraRollFinished("done");
    EXPECT_EQ(saved, 1);
}

TEST_F(NativeManagerTest, RankingAuthenticationLogsItsOutcome)
{
    Client::Framework::RankingUtility::ProcessAuthentication(true);
    Client::Framework::RankingUtility::ProcessAuthentication(false);
    EXPECT_TRUE(log.Has("Authenticated, checking achievements"));
    EXPECT_TRUE(log.Has("Failed to authenticate"));
}

TEST_F(NativeManagerTest, TheBackKeyRunsTheScenesActionOnceWhenItGoesDown)
{
    // No action set: the key does nothing (and nothing breaks).
    AndroidBackKey::Instance();
    Engine::Input::PushKey(Engine::Input::Key::Escape, true);
    world.StepFrames(1);
    // The release is stepped as well, so that the next press counts as the key going down anew.
    Engine::Input::PushKey(Engine::Input::Key::Escape, false);
    world.StepFrames(1);

    int presses = 0;
    AndroidBackKey::Instance().Set(Engine::Unowned([&] { presses += 1; }));
    Engine::Input::PushKey(Engine::Input::Key::Escape, true);
    world.StepFrames(3); // held down: one press
    EXPECT_EQ(presses, 1);
    Engine::Input::PushKey(Engine::Input::Key::Escape, false);
    world.StepFrames(1);

    // Both ways of dropping the action are tried, Reset here and a null action below. The count
    // has to stay at the 1 from the earlier press.
    AndroidBackKey::Instance().Reset();
    Engine::Input::PushKey(Engine::Input::Key::Escape, true);
    world.StepFrames(1);
    // Release and next press are both queued before the next step, so a single frame takes in the
    // two events.
    Engine::Input::PushKey(Engine::Input::Key::Escape, false);
    AndroidBackKey::Instance().Set(nullptr);
    Engine::Input::PushKey(Engine::Input::Key::Escape, true);
    world.StepFrames(1);
    EXPECT_EQ(presses, 1);
}

} // namespace
