// A scene that ends with work still pending at the process-wide services
// (resource loads, a native dialog's answer, a rewarded video, a deferred
// call, a tween on an object that survives the scene) is never called back:
// every callback is bound to its owner and dropped once the owner is gone.
// Run under AddressSanitizer, the old raw captures of these paths wrote into
// freed components here.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/ads/Ads.h"
#include "framework/core/DeferredCalls.h"
#include "framework/core/resources/ResourceManager.h"
#include "framework/native/LogNativeDialogHost.h"
#include "framework/native/NativeDialogManager.h"
#include "game/controllers/cube/CubeController.h"
#include "game/scene/play/GameScene.h"
#include "tests/game/scene/play/PlayWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using Client::Framework::ResourceManager;
using Client::Game::CubeController;
using Client::Game::GameScene;
using State = GameScene::State;

class SceneEndTest : public PlayWorld::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Engine::AdNetwork::Config ads;
        ads.loadSeconds = 0.2f;
        ads.initializeSeconds = 0.1f;
        ads.videoSeconds = 0.5f;
        ads.autoClose = true;
        ads.autoCloseSeconds = 0.2f;
        Engine::AdNetwork::SetConfig(ads);
    }

    GameScene* Scene() const { return Find<GameScene>(); }

    // The play scene of stage 1, stepped until its run has begun.
    GameScene& StartedScene()
    {
        LoadScene("GameScene");
        EXPECT_GE(StepUntil([this] { return Scene() && Scene()->currentState() == State::Start; }, 900), 0);
        return *Scene();
    }

    // Counts the calls that reached each kind of pending work.
    struct Answers {
        int loads = 0;
        int dialog = 0;
        int reward = 0;
        int deferred = 0;
        int tween = 0;
        int Total() const { return loads + dialog + reward + deferred + tween; }
    };

    // Leaves one piece of each kind of pending work, bound to `owner`, with
    // the services that outlive a scene. `keeper` is an object that survives
    // the scene, so its tween goes on after the scene has ended.
    template <typename Owner> void Pend(const Owner& owner, Engine::GameObject& keeper, Answers& answers)
    {
        ResourceManager& resources = ResourceManager::Instance();
        resources.LoadTextAssets({CubeController::StagePath(++pendedLoads + 1)});
        ASSERT_TRUE(resources.IsLoading());
        resources.ResourcesLoaded({owner, [&answers] { answers.loads += 1; }});

        auto& dialogs = Client::Framework::NativeDialogManager::Instance();
        dialogs.SetHost(std::make_unique<Client::Framework::LogNativeDialogHost>());
        dialogs.ShowSubmitDialog("pending", {owner, [&answers](bool) { answers.dialog += 1; }});

        Client::Framework::Ads::ShowReward({owner, [&answers](bool) { answers.reward += 1; }});
        Client::Framework::DeferredCalls::CallWaitForSeconds(0.3f, {owner, [&answers] { answers.deferred += 1; }});
        Engine::Tweens::LocalMoveX(keeper.transform(), 5.0f, 0.3f).OnComplete(Engine::Bind(owner, [&answers] {
            answers.tween += 1;
        }));
    }

    Engine::GameObject& Keeper()
    {
        Engine::GameObject& keeper = Engine::GameObject::Create("Keeper");
        keeper.DontDestroyOnLoad();
        return keeper;
    }

    int pendedLoads = 0;
};

TEST_F(SceneEndTest, TheRoadLoadingItsMapWhenThePlaySceneEndsIsNotCalledBack)
{
    TestSupport::LogCapture log;
    const std::string path = CubeController::StagePath(1);
    ResourceManager* resources = nullptr;
    LoadScene("GameScene");
    // The frame in which the road has asked for its map and waits for it.
    ASSERT_GE(StepUntil(
                  [&] {
                      resources = ResourceManager::HasInstance() ? &ResourceManager::Instance() : nullptr;
                      return resources && resources->IsGet(path) && resources->IsLoading();
                  },
                  900),
        0);
    ASSERT_FALSE(log.Has("goalPos")) << "the map was read before the scene could end";

    LoadScene("StageSelectScene");
    Step(30);
    EXPECT_FALSE(log.Has("goalPos")) << "the ended scene's road read its map";
    EXPECT_EQ(SceneName(), "StageSelectScene");
}

TEST_F(SceneEndTest, WorkPendingWhenTheSceneEndsAnswersNobodyWhileTheSameWorkOfALiveOwnerIsAnswered)
{
    GameScene& scene = StartedScene();
    Engine::GameObject& keeper = Keeper();
    Answers ofScene;
    Answers ofKeeper;
    Pend(scene, keeper, ofScene);
    LoadScene("StageSelectScene");
    Step(120);
    EXPECT_EQ(ofScene.loads, 0);
    EXPECT_EQ(ofScene.dialog, 0);
    EXPECT_EQ(ofScene.reward, 0);
    EXPECT_EQ(ofScene.deferred, 0);
    EXPECT_EQ(ofScene.tween, 0);

    // The same paths do deliver to an owner that lives on.
    Pend(keeper, keeper, ofKeeper);
    Step(120);
    EXPECT_EQ(ofKeeper.loads, 1);
    EXPECT_EQ(ofKeeper.dialog, 1);
    EXPECT_EQ(ofKeeper.reward, 1);
    EXPECT_EQ(ofKeeper.deferred, 1);
    EXPECT_EQ(ofKeeper.tween, 1);
    EXPECT_EQ(ofScene.Total(), 0);
}

} // namespace
