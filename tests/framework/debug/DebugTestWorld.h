#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Screen.h"
#include "engine/render/RectF.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/debug/BootSceneDebug.h"
#include "framework/debug/StageSelectSceneDebug.h"
#include "framework/scene/Boot.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneManager.h"
#include "tests/framework/data/MasterTestSupport.h"

namespace DebugTest {

/// A scene root that counts its start-ups and reveals itself, like the
/// game's roots.
class ProbeScene final : public Client::Framework::SceneBase {
public:
    static inline int starts = 0;
    void Initialize() override
    {
        ++starts;
        Client::Framework::SceneManager::Instance().FadeIn(0.25f, "ColorFadeTransition");
    }
};

/// A process with the packaged master tables and a real preference file,
/// in which "StageSelectScene" is a probe root, a game button under where
/// the debug panel opens and the stage select debug menu, and "BootScene"
/// a probe root with the boot menu. Taps go through the engine's input as
/// a finger's would.
class DebugWorld : public MasterTest::MasterWorld {
protected:
    void SetUp() override
    {
        MasterWorld::SetUp();
        _Reset();
        Engine::SceneRegistry::Register("StageSelectScene", [this] { _BuildStageSelect(); });
        Engine::SceneRegistry::Register("BootScene", [this] {
            Engine::GameObject::Create("BootScene").AddComponent<ProbeScene>();
            bootMenu = &Engine::GameObject::Create("BootSceneDebug")
                            .AddComponent<Client::Framework::Debug::BootSceneDebug>();
        });
    }

    void TearDown() override
    {
        MasterWorld::TearDown();
        _Reset();
    }

    /// Enters a scene and steps until it is shown and its menu started.
    bool Enter(const std::string& scene)
    {
        world->LoadSceneImmediately(scene);
        return StepUntil([this] {
            return !Client::Framework::SceneManager::Instance().IsFading()
                && Client::Framework::Boot::Instance().isInitialized
                && (menu == nullptr || menu->initialized || !menu->enabled);
        });
    }

    void Step(int frames = 1) { world->StepFrames(frames, 1.0f / 60.0f); }

    /// A finger down on the centre of `rect` (GUI space) for a frame, then
    /// up.
    void Tap(const Engine::RectF& rect)
    {
        const Engine::Vector2 at(rect.x + rect.width / 2.0f,
            static_cast<float>(Engine::Screen::DesignHeight) - (rect.y + rect.height / 2.0f));
        Engine::Input::PushTouch(0, Engine::Input::TouchPhase::Began, at);
        Step();
        Engine::Input::PushTouch(0, Engine::Input::TouchPhase::Ended, at);
        Step();
    }

    /// The rectangle of the panel entry `name`: the field of an input field
    /// when `field`, else the button.
    Engine::RectF ItemRect(const std::string& name, bool field = false) const
    {
        using Type = Client::Framework::Debug::DebugMenuBase::DebugItem::ItemType;
        for (const auto& item : menu->Layout()) {
            if (item.name == name && (item.type == Type::InputField) == field && item.type != Type::Label) {
                return item.rect;
            }
        }
        ADD_FAILURE() << "no entry " << name;
        return {};
    }

    /// Opens the panel and lets a frame show it: a control takes the
    /// pointer from the frame after it first appears, as for a player.
    void OpenPanel()
    {
        Tap(menu->CornerButtonRect());
        ASSERT_TRUE(menu->debugOpened);
        Step();
    }

    /// Types `text` into an empty field of the open panel and presses its
    /// button.
    void Submit(const std::string& name, const std::string& text)
    {
        menu->textValues[name].clear();
        Tap(ItemRect(name, true));
        Engine::Input::PushText(text);
        Step();
        Tap(ItemRect(name));
        Step(); // the frame that still showed the panel
    }

    bool WaitForScene(const std::string& name)
    {
        return StepUntil([this, &name] { return world->activeSceneName() == name; }, 120);
    }

    Client::Framework::Debug::StageSelectSceneDebug* menu = nullptr;
    Client::Framework::Debug::BootSceneDebug* bootMenu = nullptr;
    Engine::Button* gameButton = nullptr;
    int gameClicks = 0;
    std::vector<int> openedStages;
    int stageClears = 0;
    std::vector<std::string> scenarioLabels{"Opening", "StageSelectSceneStage20"};
    Engine::Lifetime life;

private:
    void _BuildStageSelect()
    {
        using Client::Framework::Debug::StageSelectSceneDebug;
        Engine::GameObject::Create("StageSelectScene").AddComponent<ProbeScene>();
        Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
        Engine::GameObject& canvas = Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        // A game button over the whole middle of the screen, under where
        // the panel's entries lie.
        Engine::GameObject& button = Engine::GameObject::Create("GameButton", &canvas.transform());
        button.AddComponent<Engine::RectTransform>().Set({0, 0}, {0, 0}, {0, 0}, {0, 0}, {640, 1136});
        button.AddComponent<Engine::Image>();
        gameButton = &button.AddComponent<Engine::Button>();
        gameButton->onClick.AddListener({life, [this] { ++gameClicks; }});

        menu = &Engine::GameObject::Create("StageSelectSceneDebug").AddComponent<StageSelectSceneDebug>();
        StageSelectSceneDebug::GameRecords records;
        records.maxStage = 130;
        records.openStage = {life, [this](int stage) { openedStages.push_back(stage); }};
        records.clearStages = {life, [this] { ++stageClears; }};
        records.tutorialLabels = {life, [this] { return scenarioLabels; }};
        menu->records = records;
    }

    static void _Reset() { ProbeScene::starts = 0; }
};

} // namespace DebugTest
