// A player's first session, headless on an empty data folder: the boot,
// the opening, stage 1 played by the bot through the real input, the play
// screen's menu button, the stage select screen, a tapped stage, and a
// restart of the process that keeps all of it.

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "engine/ads/AdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/data/LocalizeManager.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/dialog/DialogManager.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/AutoplaySession.h"
#include "game/model/StageInfo.h"
#include "game/scene/play/GameScene.h"
#include "game/scene/stageselect/StageFrameContainer.h"
#include "game/scene/stageselect/StageSelectScene.h"
#include "tests/game/scene/play/PlayWorld.h"

namespace {

using Client::Framework::SceneManager;
using Client::Game::AutoplayBot;
using Client::Game::AutoplaySession;
using Client::Game::GameScene;
using Client::Game::StageFrameContainer;
using Client::Game::StageSelectScene;
using Client::Game::Model::StageInfo;

// Adds clicks and whole-scene waits to the shared play fixture. The waits step the game loop
// themselves, so a check can follow a call directly.
class FirstSessionTest : public PlayWorld::Fixture {
protected:
    void SetUp() override { Fixture::SetUp(); }

    // A press and release at `position` (design pixels, bottom-left origin).
    void Click(Engine::Vector2 position)
    {
        Engine::Input::PushMouseMove(position);
        // Press and release are stepped separately, so the game gets a frame with the button held
        // before it is let go.
        Engine::Input::PushMouseButton(0, true);
        Step();
        Engine::Input::PushMouseButton(0, false);
        Step();
    }
    void Click(Engine::GameObject& object)
    {
        // Presses the middle of the object's screen rectangle: x 100 with width 80 gives 140. The
        // object must carry a RectTransform, as the result is used straight away.
        const Engine::RectF box = object.GetComponent<Engine::RectTransform>()->screenRect();
        Click({box.x + box.width / 2.0f, box.y + box.height / 2.0f});
    }
    // The scene `name` is loaded, its root has started, and the cover is
    // gone.
    bool SceneShown(const std::string& name)
    {
        // StepUntil answers below zero when the frames run out, so the comparison turns its result
        // into a plain yes or no.
        const bool shown
            = StepUntil(
                  [this, &name] {
                      // The root is looked up on every check, because a scene change replaces it
                      // and a frame may have none.
                      auto* root = Find<Client::Framework::SceneBase>();
                      return SceneName() == name && root && root->started && !SceneManager::Instance().IsFading();
                  },
                  6000)
            >= 0;
        // EXPECT is used because ASSERT needs a function returning void; the returned bool lets
        // the caller decide whether to stop.
        EXPECT_TRUE(shown) << "waiting for " << name << ", in " << SceneName();
        if (!shown) {
            for (const std::string& line : log->Texts()) {
                if (line.find("Scene") != std::string::npos || line.find("stage") != std::string::npos) {
                    std::fprintf(stderr, "LOG %s\n", line.c_str());
                }
            }
        }
        return shown;
    }
    StageSelectScene* StageSelectShown()
    {
        if (!SceneShown("StageSelectScene")) {
            return nullptr;
        }
        // A shown scene may still lack its stage frames, so `built` is awaited too before the
        // caller reads frames().
        StepUntil(
            [this] {
                return Find<StageSelectScene>() && Find<StageSelectScene>()->built
                    && !SceneManager::Instance().IsFading();
            },
            600);
        return Find<StageSelectScene>();
    }
    static void ExpectFirstStageClearedAndSecondHighlighted(StageSelectScene& scene)
    {
        // ASSERT leaves just this helper, not the calling test, but it keeps the two indexings
        // below in range. Entry 0 is stage 1 and entry 1 the stage after it.
        ASSERT_EQ(scene.frames().size(), 2u);
        StageFrameContainer& first = *scene.frames()[0];
        StageFrameContainer& second = *scene.frames()[1];
        EXPECT_EQ(first.scoreText->text, "100%");
        EXPECT_EQ(first.statusText->text,
            Client::Framework::Localizations::LocalizeManager::Instance().GetText("STAGE_SELECT_FRAME_STATUS"));
        EXPECT_FALSE(first.forwordFrame->activeSelf());
        EXPECT_TRUE(second.forwordFrame->activeSelf()) << "the next stage is the highlighted one";
        EXPECT_EQ(second.statusText->text, "");
    }
};

TEST_F(FirstSessionTest, OpeningStageOneStageSelectAndBackSurviveARestart)
{
    LoadScene("BootScene");
    ASSERT_TRUE(SceneShown("OpeningScene")) << "a fresh install starts with the opening";
    ASSERT_TRUE(SceneShown("GameScene")) << "the opening ends in the first run";
    EXPECT_EQ(StageInfo::Instance().GetCurrentStage(), 1);

    // The bot plays stage 1 through the same input a finger gives.
    Engine::GameObject& bot = Engine::GameObject::Create("AutoplayBot");
    bot.DontDestroyOnLoad();
    bot.AddComponent<AutoplayBot>();
    // The stage number moves to 2 once stage 1 is cleared, before the next run can be played, so
    // Idle is awaited separately below.
    ASSERT_GE(StepUntil([] { return StageInfo::Instance().GetCurrentStage() == 2; }, 6000), 0);
    ASSERT_GE(
        StepUntil(
            [this] { return Find<GameScene>() && Find<GameScene>()->currentState() == GameScene::State::Idle; }, 3000),
        0)
        << "stage 2 follows without a scene change";
    // The bot goes, with a step for that to take effect, before the menu is pressed; otherwise its
    // touches could mix with the test's clicks.
    bot.Destroy();
    Step();
    EXPECT_EQ(StageInfo::Instance().GetForwordStage(), 2);
    EXPECT_EQ(StageInfo::Instance().GetResult(1), StageInfo::Result::Clear);

    Engine::GameObject* menuButton = world->Find("MenuButton");
    ASSERT_NE(menuButton, nullptr);
    Click(*menuButton);
    StageSelectScene* scene = StageSelectShown();
    ASSERT_NE(scene, nullptr);
    ExpectFirstStageClearedAndSecondHighlighted(*scene);

    Click(scene->frames()[0]->gameObject());
    ASSERT_TRUE(SceneShown("GameScene"));
    // Choosing stage 1 again sets the current stage back while GetForwordStage() stays 2. The
    // restart below therefore has two different numbers to restore, and a mix-up between them
    // would show.
    EXPECT_EQ(StageInfo::Instance().GetCurrentStage(), 1);

    // The next process finds everything where it was left.
    Restart();
    LoadScene("BootScene");
    ASSERT_TRUE(SceneShown("GameScene")) << "a player who has played goes straight to the run";
    EXPECT_EQ(StageInfo::Instance().GetCurrentStage(), 1);
    EXPECT_EQ(StageInfo::Instance().GetForwordStage(), 2);
    ASSERT_GE(
        StepUntil(
            [this] { return Find<GameScene>() && Find<GameScene>()->currentState() == GameScene::State::Idle; }, 3000),
        0)
        << "the run of stage 1 starts";
    // The button is looked up again because the earlier pointer belongs to the process before the
    // restart.
    menuButton = world->Find("MenuButton");
    ASSERT_NE(menuButton, nullptr);
    Click(*menuButton);
    scene = StageSelectShown();
    ASSERT_NE(scene, nullptr);
    ExpectFirstStageClearedAndSecondHighlighted(*scene);
}

} // namespace
