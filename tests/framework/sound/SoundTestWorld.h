#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecurePrefs.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/core/resources/ResourceManager.h"
#include "framework/sound/SoundManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

// A headless world on the dummy audio device, the packaged sounds, and a
// real preference file in a fresh data folder.
class SoundTestWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Log::SetDevelopmentBuild(true);
        ASSERT_TRUE(Engine::Audio::Open(Engine::Audio::Output::Dummy));
        Engine::Settings::SetAll(nlohmann::json::object());
        ASSERT_TRUE(Engine::DataFolder::SetRoot(folder.path()));
        ReopenStore();
        world = std::make_unique<Engine::World>();
    }

    void TearDown() override
    {
        world.reset();
        Engine::PlayerPrefs::Close();
        Engine::SecurePrefs::ClearKeys();
        Client::Framework::Core::PlayerPrefsEx::ResetForTests();
    }

    // Opens the preference file again, as the next start of the game would.
    void ReopenStore()
    {
        Engine::PlayerPrefs::Close();
        Engine::SecurePrefs::ClearKeys();
        Client::Framework::Core::PlayerPrefsEx::ResetForTests();
        ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path() / "prefs.db"));
    }

    Client::Framework::SoundManager& Sound() { return Client::Framework::SoundManager::Instance(); }

    // The scene's usual order: load, wait for the resource manager, register.
    void LoadAndSet(const std::vector<std::string>& bgm, const std::vector<std::string>& se)
    {
        Sound().LoadBGM(bgm);
        Sound().LoadSE(se);
        bool loaded = false;
        Client::Framework::ResourceManager::Instance().ResourcesLoaded(Engine::Unowned([&loaded] { loaded = true; }));
        for (int i = 0; i < 100 && !loaded; ++i) {
            world->StepFrames(1);
        }
        ASSERT_TRUE(loaded);
        Sound().SetBGM(bgm);
        Sound().SetSE(se);
    }

    // Waits in real time, with a generous limit, for the dummy device.
    static bool WaitFor(const std::function<bool()>& done, double limitSeconds = 5.0)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    TestSupport::LogCapture log;
    TestSupport::TempFolder folder;
    std::unique_ptr<Engine::World> world;
};
