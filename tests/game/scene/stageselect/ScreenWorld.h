#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/scene/Boot.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/dialog/DialogManager.h"
#include "game/layouts/stageselect/StageSelectLayout.h"
#include "game/model/GameConfig.h"
#include "game/model/StageInfo.h"
#include "game/scene/GameStartup.h"
#include "tests/framework/data/MasterTestSupport.h"

namespace ScreenTest {

constexpr float Frame = 1.0f / 60.0f;

// A process that boots straight into a screen: a real preference file in a
// temporary data folder, the packaged resources and master tables, the
// game's start-up hooks, and a headless world stepped at 60 frames per
// second. The other scenes a screen can load are empty markers, so a test
// sees where a tap leads by the active scene's name.
class ScreenWorld : public MasterTest::MasterWorld {
protected:
    void SetUp() override
    {
        MasterWorld::SetUp();
        _ResetProcess();
        Client::Game::GameStartup::Install();
        Engine::SceneRegistry::Register(
            "StageSelectScene", [this] { stage = Client::Game::StageSelectLayout::Build(); });
        for (const char* name : {"GameScene", "ZombieScene", "TitleScene", "BootScene"}) {
            Engine::SceneRegistry::Register(name, [name] { Engine::GameObject::Create(std::string("Marker") + name); });
        }
    }

    void TearDown() override
    {
        MasterWorld::TearDown();
        _ResetProcess();
    }

    // Enters `scene` as a scene change would and steps until it is shown.
    bool Enter(const std::string& scene = "StageSelectScene")
    {
        world->LoadSceneImmediately(scene);
        return StepUntil([this] {
            return stage.scene && stage.scene->built && !Client::Framework::SceneManager::Instance().IsFading();
        });
    }

    // The process restarts on the same data folder.
    void RestartProcess()
    {
        stage = {};
        Restart();
        _ResetProcess();
    }

    static void SetForward(int forward)
    {
        Client::Framework::Core::PlayerPrefsEx::SetInt(
            Client::Game::Model::StageInfo::KeyName(Client::Game::Model::StageInfo::SaveKey::ForwordStage), forward);
    }
    static int Pref(Client::Game::GameConfig::SaveKey key)
    {
        return Client::Framework::Core::PlayerPrefsEx::GetInt(std::string(Client::Game::GameConfig::KeyName(key)), 0);
    }
    static void SetPref(Client::Game::GameConfig::SaveKey key, int value)
    {
        Client::Framework::Core::PlayerPrefsEx::SetInt(std::string(Client::Game::GameConfig::KeyName(key)), value);
    }

    void StepFrames(int frames) { world->StepFrames(frames, Frame); }

    // A press and release of the left mouse button, the desktop's touch, at
    // the centre of `rect` (design pixels, bottom-left origin).
    void Click(Engine::RectTransform& rect)
    {
        const Engine::RectF bounds = rect.screenRect();
        ClickAt({bounds.x + bounds.width / 2.0f, bounds.y + bounds.height / 2.0f});
    }
    void Click(Engine::Component& component) { Click(*component.gameObject().GetComponent<Engine::RectTransform>()); }
    void ClickAt(Engine::Vector2 position)
    {
        Engine::Input::PushMouseMove(position);
        Engine::Input::PushMouseButton(0, true);
        world->Step(Frame);
        Engine::Input::PushMouseButton(0, false);
        world->Step(Frame);
    }
    void PressBack()
    {
        Engine::Input::PushKey(Engine::Input::Key::Escape, true);
        world->Step(Frame);
        Engine::Input::PushKey(Engine::Input::Key::Escape, false);
        world->Step(Frame);
    }
    // Steps until the scene change that a tap started has happened.
    bool WaitForScene(const std::string& name)
    {
        return StepUntil([this, &name] { return world->activeSceneName() == name; }, 120);
    }

    // Answers the open dialog of the scene's manager as a player would.
    void AnswerDialog(bool yes)
    {
        StepUntil([] { return Client::Framework::DialogManager::Instance().IsActive(); }, 60);
        auto* dialog = Client::Framework::DialogManager::Instance().currentDialog();
        ASSERT_NE(dialog, nullptr);
        auto& manager = Client::Framework::DialogManager::Instance();
        if (dialog == manager.yesNoDialog.Get()) {
            yes ? manager.yesNoDialog->OnClickedYes() : manager.yesNoDialog->OnClickedNo();
        } else if (dialog == manager.okDialog.Get()) {
            manager.okDialog->OnClick();
        }
        StepUntil([] { return !Client::Framework::DialogManager::Instance().IsActive(); }, 60);
    }

    Client::Game::StageSelectLayout::References stage;

private:
    static void _ResetProcess() { }
};

} // namespace ScreenTest
