/*
 * Gives observer tests their engine services and a world to step. SetUp prepares the static
 * services first and creates the world last; TearDown destroys the world first, so its objects go
 * while the preferences are still open. Keys and cached preferences are cleared at both ends, to
 * keep one test from affecting the next.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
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

/// A headless development-build world on the dummy audio device, with a
/// real preference file in a fresh data folder (the sound volumes live
/// there), stepped at 60 frames a second.
class ObserverWorld : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    void SetUp() override
    {
        Engine::Log::SetDevelopmentBuild(true);
        ASSERT_TRUE(Engine::Audio::Open(Engine::Audio::Output::Dummy));
        Engine::Settings::SetAll(nlohmann::json::object());
        // The data root moves to the temporary folder before the preference file is opened inside
        // it.
        ASSERT_TRUE(Engine::DataFolder::SetRoot(folder.path()));
        Engine::SecurePrefs::ClearKeys();
        Client::Framework::Core::PlayerPrefsEx::ResetForTests();
        ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path() / "prefs.db"));
        world = std::make_unique<Engine::World>();
    }

    void TearDown() override
    {
        // TearDown also runs when an assertion in SetUp has failed; world may then be null, and
        // reset does nothing.
        world.reset();
        Engine::PlayerPrefs::Close();
        Engine::SecurePrefs::ClearKeys();
        Client::Framework::Core::PlayerPrefsEx::ResetForTests();
    }

    void Frames(int count) { world->StepFrames(count, Frame); }

    /// Loads and registers packaged sound effects the way a scene does.
    void LoadEffects(const std::vector<std::string>& names)
    {
        auto& sound = Client::Framework::SoundManager::Instance();
        sound.LoadSE(names);
        bool loaded = false;
        Client::Framework::ResourceManager::Instance().ResourcesLoaded(Engine::Unowned([&loaded] { loaded = true; }));
        // The callback arrives during stepped frames. The limit of 100 turns a load that does not
        // complete into a test failure instead of an endless loop.
        for (int i = 0; i < 100 && !loaded; ++i) {
            Frames(1);
        }
        ASSERT_TRUE(loaded);
        sound.SetSE(names);
    }

    TestSupport::LogCapture log;
    TestSupport::TempFolder folder;
    std::unique_ptr<Engine::World> world;
};
