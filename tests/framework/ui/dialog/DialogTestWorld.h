#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/app/Gui.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/render/NullRenderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Button.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/core/resources/ResourceManager.h"
#include "framework/sound/SoundManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

// A headless world as the game runs it: the software renderer wired into
// the interface pass, the dummy audio device with the packaged "click", and
// a real preference file in a fresh data folder.
class DialogTestWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Log::SetDevelopmentBuild(true);
        ASSERT_TRUE(Engine::Audio::Open(Engine::Audio::Output::Dummy));
        Engine::Settings::SetAll(nlohmann::json::object());
        ASSERT_TRUE(Engine::DataFolder::SetRoot(folder.path()));
        ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path() / "prefs.db"));
        Engine::Screen::SetSafeArea(Engine::Screen::SafeArea{});
        world = std::make_unique<Engine::World>();
        Engine::Gui::SetTarget(&renderer);
        world->SetRenderHook([this] {
            renderer.BeginFrame(Engine::Color::Black());
            world->RunGuiPass();
            renderer.EndFrame();
        });
        LoadSounds({"click"});
    }

    void TearDown() override
    {
        Engine::Gui::SetTarget(nullptr);
        world.reset();
        Engine::PlayerPrefs::Close();
        Engine::SecurePrefs::ClearKeys();
        Client::Framework::Core::PlayerPrefsEx::ResetForTests();
    }

    Client::Framework::SoundManager& Sound() { return Client::Framework::SoundManager::Instance(); }

    void LoadSounds(const std::vector<std::string>& names)
    {
        Sound().LoadSE(names);
        bool loaded = false;
        Client::Framework::ResourceManager::Instance().ResourcesLoaded(Engine::Unowned([&loaded] { loaded = true; }));
        for (int i = 0; i < 100 && !loaded; ++i) {
            Step();
        }
        ASSERT_TRUE(loaded);
        Sound().SetSE(names);
    }

    // SE players now sounding the clip of `name`.
    int PlayersSounding(const std::string& name)
    {
        const auto& clip = Sound().SEClip.at(name);
        int count = 0;
        for (Engine::AudioSource* source : Sound().SEsources) {
            if (source->isPlaying() && source->clip() == clip) {
                ++count;
            }
        }
        return count;
    }

    void Step(int frames = 1) { world->StepFrames(frames, 1.0f / 60.0f); }

    // Steps until `done` holds, at most `limit` frames; the frames taken.
    template <typename Predicate> int StepUntil(Predicate done, int limit = 120)
    {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return i;
            }
            Step();
        }
        return done() ? limit : -1;
    }

    // The button called `name` anywhere below `root`.
    static Engine::Button* FindButton(Engine::GameObject& root, const std::string& name)
    {
        for (Engine::Button* button : root.GetComponentsInChildren<Engine::Button>(true)) {
            if (button->gameObject().name == name) {
                return button;
            }
        }
        return nullptr;
    }

    static std::string StateOf(Engine::GameObject& dialog)
    {
        return dialog.GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().name;
    }

    // Clicks through the real input path: the event system's hit test at the
    // centre of the element, a frame for the press and one for the release.
    void Click(Engine::GameObject& element)
    {
        const Engine::RectF screen = element.GetComponent<Engine::RectTransform>()->screenRect();
        const glm::vec2 centre(screen.x + screen.width / 2.0f, screen.y + screen.height / 2.0f);
        Engine::Input::PushMouseMove(centre);
        Engine::Input::PushMouseButton(0, true);
        Step();
        Engine::Input::PushMouseButton(0, false);
        Step();
    }

    // Writes the last frame where a person can look at it.
    std::filesystem::path SavePicture(const std::string& name)
    {
        const std::filesystem::path pictures = std::filesystem::path(CUBERUN_BINARY_DIR) / "test-pictures";
        std::filesystem::create_directories(pictures);
        const auto file = pictures / (name + ".png");
        EXPECT_TRUE(renderer.SavePng(file));
        return file;
    }

    TestSupport::LogCapture log;
    TestSupport::TempFolder folder;
    std::unique_ptr<Engine::World> world;
    Engine::NullRenderer renderer;
};
