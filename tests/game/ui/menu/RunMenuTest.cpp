/*
 * Plays the in-run menu on top of the real play scene and checks what the back key, taps and
 * dialog answers do to the run, the stored settings and the active scene. Loading "GameScene" runs
 * a builder registered in SetUp, which fills the `scene` and `menu` pointers that the helpers
 * dereference, so a test calls StartRun() before anything else. From there PressBack() opens the
 * menu and Tap() works its buttons.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ads/AdNetwork.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Screen.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialog/DialogManager.h"
#include "game/controllers/cube/CubeController.h"
#include "game/controllers/player/PlayerActor.h"
#include "game/layouts/menu/MenuLayout.h"
#include "game/layouts/play/PlaySceneLayout.h"
#include "game/scene/play/GameScene.h"
#include "game/ui/menu/MenuContainer.h"
#include "tests/game/scene/stageselect/ScreenWorld.h"

namespace {

using Client::Framework::DialogManager;
using Client::Game::GameScene;
using Client::Game::MenuContainer;
using Client::Game::MenuLayout;
using Client::Game::PlaySceneLayout;
using Client::Game::Model::StageInfo;
using Key = Client::Game::GameConfig::SaveKey;
using Type = MenuContainer::ButtonType;

// The real play scene with the in-run menu added as its layout adds it.
class RunMenuTest : public ScreenTest::ScreenWorld {
protected:
    void SetUp() override
    {
        ScreenWorld::SetUp();
        // The builder assigns both pointers whenever it runs. The retry test needs this, because
        // it loads the play scene once per case and must not go on using objects of the scene it
        // has left.
        Engine::SceneRegistry::Register("GameScene", [this] {
            scene = &PlaySceneLayout::Build();
            // The play layout adds the in-run menu itself once it is wired
            // there; until then it is added here the same way.
            menu = Engine::World::Current().FindObjectOfType<MenuContainer>();
            if (!menu) {
                Engine::GameObject* menuButton = Engine::World::Current().Find("MenuButton");
                menu = &MenuLayout::BuildRunMenu(*scene, menuButton);
            }
        });
    }
    void TearDown() override { ScreenWorld::TearDown(); }

    void StartRun()
    {
        SetForward(1);
        world->LoadSceneImmediately("GameScene");
        // `scene` is tested first because it stays null until the builder has run.
        ASSERT_TRUE(StepUntil([this] { return scene && scene->currentState() == GameScene::State::Idle; }, 900));
    }
    float RunnerZ() { return scene->player->transform().position().z; }
    float RunnerX() { return scene->player->transform().position().x; }
    // The enum value is the index, so `buttonList` must keep the order of ButtonType. The list
    // holds the labels, not the buttons.
    Engine::Text& Label(Type type) { return *menu->buttonList.at(static_cast<std::size_t>(type)); }
    void Tap(Type type)
    {
        // The clickable area is the label's parent, so a label must stay a direct child of its
        // button.
        Click(*Label(type).gameObject().transform().parent()->gameObject().GetComponent<Engine::RectTransform>());
    }

    GameScene* scene = nullptr;
    MenuContainer* menu = nullptr;
};

TEST_F(RunMenuTest, BackKeyPausesTheRunUntilTheMenuCloses)
{
    StartRun();
    auto& road = Client::Game::CubeController::Instance();
    PressBack();
    ASSERT_TRUE(menu->IsActive());
    EXPECT_TRUE(scene->pause);
    EXPECT_FALSE(menu->gameCanvas->activeSelf()) << "the play screen's menu button hides";
    // `auto` makes a copy here, so later movement of the runner cannot change the value compared
    // against.
    const auto paused = scene->player->transform().position();
    const float roadAt = road.currentPosition;
    StepFrames(120);
    EXPECT_EQ(scene->currentState(), GameScene::State::Idle);
    const auto now = scene->player->transform().position();
    EXPECT_FLOAT_EQ(now.x, paused.x) << "nothing moves in two seconds of menu";
    EXPECT_FLOAT_EQ(now.y, paused.y);
    EXPECT_FLOAT_EQ(now.z, paused.z);
    EXPECT_EQ(road.currentPosition, roadAt) << "the road waits while paused";
    // A tap on the shade does not reach the play area.
    ClickAt({320.0f, 100.0f});
    EXPECT_TRUE(menu->IsActive());
    EXPECT_EQ(road.currentPosition, roadAt);

    PressBack();
    EXPECT_FALSE(menu->IsActive());
    EXPECT_FALSE(scene->pause);
    EXPECT_TRUE(menu->gameCanvas->activeSelf());
    StepFrames(30);
    EXPECT_GT(road.currentPosition, roadAt) << "the road scrolls again";
}

TEST_F(RunMenuTest, TogglesAndVolumesAreStoredFromTheRun)
{
    StartRun();
    PressBack();
    ASSERT_TRUE(menu->IsActive());
    const int arrow = Pref(Key::ActorArrowDisp);
    Tap(Type::ArrowDisp);
    // A stored 1 becomes 0 and any other value becomes 1.
    EXPECT_EQ(Pref(Key::ActorArrowDisp), arrow == 1 ? 0 : 1);
    const int blood = Pref(Key::BloodEffectOff);
    Tap(Type::Blood);
    EXPECT_EQ(Pref(Key::BloodEffectOff), blood == 1 ? 0 : 1);
    // Full volume is the last step of the cycle, so a single tap must wrap to silence and read
    // OFF.
    Client::Framework::SoundManager::Instance().volume.SE(1.0f);
    Tap(Type::SE);
    EXPECT_EQ(Label(Type::SE).text, "SE: OFF");
    Tap(Type::Cancel);
    EXPECT_FALSE(menu->IsActive());
    EXPECT_FALSE(scene->pause);
}

TEST_F(RunMenuTest, RetryAndStageSelectAskFirst)
{
    struct Case {
        Type type;
        std::string scene;
    };
    for (const Case& c : std::vector<Case>{{Type::StageSelect, "StageSelectScene"}, {Type::Retry, "ZombieScene"}}) {
        SCOPED_TRACE(c.scene);
        StartRun();
        PressBack();
        Tap(c.type);
        // Declining must leave both the scene and the open menu as they were, which is why the
        // same button can be tapped again without another PressBack().
        AnswerDialog(false);
        StepFrames(20);
        EXPECT_EQ(world->activeSceneName(), "GameScene");
        EXPECT_TRUE(menu->IsActive());
        Tap(c.type);
        AnswerDialog(true);
        // The way to the stage select passes an interstitial when one is
        // loaded: closed as a player closes it.
        bool arrived = false;
        // Looks for an ad every 10 frames, for at most 90 rounds, so a scene that never arrives
        // fails the check below instead of hanging.
        for (int frame = 0; frame < 900 && !arrived; frame += 10) {
            if (!Engine::AdNetwork::showingFullScreen().empty()) {
                // On a screen 960 high, a button at y 20 with height 40 is clicked at 960 - (20 +
                // 20) = 920, counted from the bottom.
                const Engine::RectF close = Engine::AdNetwork::closeButtonRect();
                // The ad's rect is measured from the top of the screen.
                ClickAt({close.x + close.width / 2.0f,
                    static_cast<float>(Engine::Screen::height()) - (close.y + close.height / 2.0f)});
            }
            StepFrames(10);
            arrived = world->activeSceneName() == c.scene;
        }
        EXPECT_TRUE(arrived);
    }
}

} // namespace
