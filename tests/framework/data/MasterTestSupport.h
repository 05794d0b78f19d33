#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/net/WebRequest.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecurePrefs.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/data/Heap.h"
#include "framework/data/MasterManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace MasterTest {

/// A process as the master data sees it: a temporary data folder with a real
/// preference file, a resource root, a fresh headless world stepped with a
/// fixed frame time (HTTP polled every frame) and every log line captured.
/// `Restart` ends the "process" and starts the next one on the same folder.
class MasterWorld : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The application registers this hook once per process.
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
        dataRoot = data.path() / "data";
        resourceRoot = std::filesystem::path(CUBERUN_RESOURCE_DIR);
        ASSERT_TRUE(Engine::DataFolder::SetRoot(dataRoot));
        _StartProcess();
    }

    void TearDown() override
    {
        _EndProcess();
        Engine::Resources::SetRoot(CUBERUN_RESOURCE_DIR);
        Engine::Settings::SetAll(nlohmann::json::object());
    }

    /// Ends this process (world, tables, open store) and starts the next.
    void Restart()
    {
        _EndProcess();
        _StartProcess();
    }

    /// Uses a private resource folder (under the temporary folder) instead
    /// of the packaged one; returns its root.
    std::filesystem::path UsePrivateResources()
    {
        resourceRoot = data.path() / "resources";
        std::filesystem::create_directories(resourceRoot / "Texts" / "Master");
        Engine::Resources::SetRoot(resourceRoot);
        return resourceRoot;
    }

    void WriteResource(const std::string& relative, const std::string& text)
    {
        const auto file = resourceRoot / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    static std::string ReadFile(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    /// Steps frames until `done` holds; false when `frameLimit` frames pass
    /// first (a broken test must not hang). Each frame also lets a little
    /// real time pass, so a server on another thread can answer before the
    /// requests' time-out in game time runs out on a busy machine.
    bool StepUntil(const std::function<bool()>& done, int frameLimit = 3000)
    {
        for (int frame = 0; frame < frameLimit && !done(); ++frame) {
            world->Step(1.0f / 60.0f);
            if (Engine::WebRequest::RunningCount() > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        return done();
    }

    struct BootResult {
        bool rootLoaded = false;
        bool synced = false;
        bool finished = false;
    };

    /// The start-up's master-data step: Initialize, LoadRootMaster, then
    /// SyncServer (forced until "MaterForceUpdated" is set) and LoadAll.
    BootResult Boot()
    {
        using Client::Framework::Core::PlayerPrefsEx;
        using Client::Framework::Dao::MasterManager;
        auto result = std::make_shared<BootResult>();
        MasterManager& manager = MasterManager::Instance();
        manager.Initialize();
        manager.LoadRootMaster(Engine::Unowned([result](bool ok) {
            result->rootLoaded = ok;
            if (!ok) {
                result->finished = true;
                return;
            }
            const bool forceUpdate = PlayerPrefsEx::GetInt("MaterForceUpdated", 0) == 0;
            MasterManager::Instance().SyncServer(Engine::Unowned([result](bool synced) {
                result->synced = synced;
                if (synced) {
                    PlayerPrefsEx::SetInt("MaterForceUpdated", 1);
                }
                MasterManager::Instance().LoadAll(Engine::Unowned([result] { result->finished = true; }));
            }),
                forceUpdate);
        }));
        EXPECT_TRUE(StepUntil([result] { return result->finished; })) << "the master-data step did not end";
        return *result;
    }

    TestSupport::TempFolder data;
    std::filesystem::path dataRoot;
    std::filesystem::path resourceRoot;
    std::unique_ptr<Engine::World> world;
    std::unique_ptr<TestSupport::LogCapture> log;

private:
    void _StartProcess()
    {
        log = std::make_unique<TestSupport::LogCapture>();
        Engine::SecurePrefs::ClearKeys();
        Client::Framework::Core::PlayerPrefsEx::ResetForTests();
        ASSERT_TRUE(Engine::PlayerPrefs::Open(dataRoot / "prefs.db"));
        Client::Framework::Dao::Heap::ResetForTests();
        world = std::make_unique<Engine::World>();
    }

    void _EndProcess()
    {
        world.reset();
        Client::Framework::Dao::Heap::ResetForTests();
        Engine::PlayerPrefs::Close();
        Engine::SecurePrefs::ClearKeys();
        Client::Framework::Core::PlayerPrefsEx::ResetForTests();
        log.reset();
    }
};

} // namespace MasterTest
