/*
 * Implements the scene states that carry a run from stage to stage. Init loads the sound and the
 * map, Start shows the stage telop and Idle watches the runner and the goal. A cleared stage goes
 * through Clear, Pause, Slow, Load and SeamlessStart back to Idle within the same scene. A fall
 * leads to Failed, which either reloads the scene or, after a rewarded video, rebuilds the road
 * and returns to Start. Telops, ads and loads answer through callbacks bound to the scene, and
 * several of these make the next state change.
 */
#include "game/scene/play/GameSceneStates.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/ads/Ads.h"
#include "framework/core/resources/ResourceManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/sound/SoundManager.h"
#include "game/controllers/camera/CameraController.h"
#include "game/controllers/cube/CubeController.h"
#include "game/controllers/player/PlayerActor.h"
#include "game/model/StageInfo.h"
#include "game/scene/play/GameScene.h"
#include "game/ui/hud/GameContainer.h"
#include "game/ui/panels/FailedContainer.h"
#include "game/ui/panels/ResultContainer.h"

namespace Client::Game {

namespace {

using Model::StageInfo;
using Telop = TelopContainer::Telop;

std::string _StageTelopText()
{
    return "Stage" + std::to_string(StageInfo::Instance().GetCurrentStage());
}

void _PlayTelop(GameScene& scene, Telop telop, Engine::Callback<void()> onCompleted, const std::string& text = "")
{
    if (scene.gameContainer) {
        scene.gameContainer->PlayTelop(telop, std::move(onCompleted), text);
    } else {
        // Without a HUD the callback runs at once, so a state that waits for its telop still moves
        // on. The change of state then happens inside the caller's OnStart.
        onCompleted();
    }
}

/// The failure state, when it is still the scene's current one: its panel,
/// telop and ad answer frames later, maybe after the state has changed.
SceneFailed* _CurrentFailed(GameScene& scene)
{
    // The cast gives null for any other state, which is why each caller tests the result first.
    return dynamic_cast<SceneFailed*>(scene.fsmController->CurrentState);
}

// Called only from the callbacks of a finished map load, so the runner is placed when the road is
// there.
void _PlaceRunner(GameScene& scene)
{
    if (scene.player) {
        scene.player->Initialize();
    }
}

} // namespace

// --- Init --------------------------------------------------------------------

void SceneInit::OnStart(const std::any& /*param*/)
{
    Framework::SoundManager& sound = Framework::SoundManager::Instance();
    sound.Initialize();
    sound.LoadBGM({"548"});
    // Loads answer frames later; every step is bound to the scene, so a
    // scene that ends first hears nothing.
    GameScene& scene = *entity;
    // There are two waits, one inside the other: first for the sounds, then for the map. Only the
    // inner callback leaves this state, so the cover stays up until both are done.
    Framework::ResourceManager::Instance().ResourcesLoaded(Engine::Bind(scene, [&scene] {
        Framework::SoundManager& music = Framework::SoundManager::Instance();
        music.SetBGM({"548"});
        music.PlayBGM("548", false);
        CubeController& road = CubeController::Instance();
        road.Initialize();
        GameScene::LoadStageMap(Engine::Bind(scene,
                                    [&scene] {
                                        // The runner is placed before the fade begins, so the
                                        // player does not see it jump into position.
                                        _PlaceRunner(scene);
                                        Framework::SceneManager::Instance().FadeIn(0.25f, "ColorFadeTransition");
                                        scene.ChangeState(GameScene::State::Start);
                                    }),
            true);
    }));
}

// --- Start -------------------------------------------------------------------

void SceneStart::OnStart(const std::any& /*param*/)
{
    Framework::Ads::ShowBanner(true);
    entity->ChangeCamera(GameScene::CameraType::StartCameraPlugin);
    if (entity->gameContainer) {
        entity->gameContainer->FadeIn(nullptr);
    }
    GameScene& scene = *entity;
    // The end of the telop, not a timer, starts Idle. The runner, the road and touches already
    // work in the meantime.
    _PlayTelop(
        scene, Telop::Start, {scene, [&scene] { scene.ChangeState(GameScene::State::Idle); }}, _StageTelopText());
}

void SceneStart::OnUpdate()
{
    entity->StepRunnerRoadCamera(false);
}

void SceneStart::OnTouched(int type, int /*value*/)
{
    if (type == static_cast<int>(GameScene::Touch::Screen) && entity->player) {
        entity->player->jumpTrigger = true;
    }
}

// --- Idle --------------------------------------------------------------------

void SceneIdle::OnStart(const std::any& /*param*/)
{
    entity->ChangeCamera(GameScene::CameraType::NormalCameraPlugin);
}

void SceneIdle::OnUpdate()
{
    // Everything is stepped before the tests below, so a fall or a goal is noticed in the frame in
    // which it happens.
    entity->StepRunnerRoadCamera(false);
    // A failure in the same frame as the goal wins.
    if (entity->player && entity->player->currentState == PlayerActor::State::PlayerFall) {
        const Engine::Vector3 at = entity->player->transform().position();
        // The distinction between being pushed back and falling serves the log only; both lead to
        // Failed.
        Engine::Log::Info(std::string("Runner failed: ") + (at.z <= PlayerActor::PushedBackZ ? "pushed back" : "fell")
            + " at road position " + std::to_string(CubeController::Instance().currentPosition) + ", runner at ("
            + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + ")");
        entity->ChangeState(GameScene::State::Failed);
    } else if (CubeController::Instance().IsGoal()) {
        entity->ChangeState(GameScene::State::Clear);
    }
}

void SceneIdle::OnTouched(int type, int /*value*/)
{
    if (type == static_cast<int>(GameScene::Touch::Screen) && entity->player) {
        entity->player->jumpTrigger = true;
    }
}

// --- Clear -------------------------------------------------------------------

void SceneClear::OnStart(const std::any& /*param*/)
{
    entity->ChangeCamera(GameScene::CameraType::ClearCameraPlugin);
    Engine::Log::Info("SceneClear.OnStart");
    StageInfo& stages = StageInfo::Instance();
    // Kept in a local because the current stage is changed a few lines below, while the result and
    // the score belong to the stage just cleared.
    const int cleared = stages.GetCurrentStage();
    // The stage's own record: without it the stage select screen would show
    // cleared stages with no status.
    stages.SetResult(cleared, StageInfo::Result::Clear);
    stages.SetScore(cleared, 100);
    // After the last stage the clamp holds the number at MaxStage, so that stage is played again
    // instead of one that does not exist.
    nextStage = std::clamp(cleared + 1, 0, StageInfo::MaxStage);
    stages.SetForwordStage(nextStage);
    // Advanced here already, so the map load and the telop in SceneSeamlessStart both use the next
    // stage.
    stages.SetCurrentStage(nextStage);
    if (entity->player) {
        entity->player->enableJump = false;
    }
    elapsedTime = 0.0f;
    _PlayTelop(*entity, Telop::Clear, {entity, [] { Engine::Log::Info("Telop End"); }});
}

void SceneClear::OnUpdate()
{
    elapsedTime += Engine::Time::deltaTime();
    entity->StepRunner();
    entity->StepCamera();
    // The road is told of the goal only after WaitDuration. The state then lasts another JumpTime
    // before it gives way to Pause.
    entity->StepRoad(elapsedTime >= WaitDuration);
    if (elapsedTime >= WaitDuration + JumpTime) {
        entity->ChangeState(GameScene::State::Pause);
    }
}

// --- Pause -------------------------------------------------------------------

void ScenePause::OnStart(const std::any& /*param*/)
{
    GameScene& scene = *entity;
    // The way on to Slow is the ad's end callback, which is bound to the scene and not to this
    // state.
    Framework::Ads::ShowInterstitial({scene, [&scene] { scene.ChangeState(GameScene::State::Slow); }});
}

// --- Slow --------------------------------------------------------------------

void SceneSlow::OnStart(const std::any& /*param*/)
{
    elapsedTime = 0.0f;
    if (entity->player) {
        entity->player->ChangeState(PlayerActor::State::PlayerLargeJump);
    }
    entity->ChangeCamera(GameScene::CameraType::LargeJumpCameraPlugin);
}

void SceneSlow::OnUpdate()
{
    elapsedTime += Engine::Time::deltaTime();
    entity->StepRunner();
    entity->StepCamera();
    entity->StepRoad(true);
    // The scale moves in a straight line from 1 to TargetTimeScale: halfway through
    // SlowDownDuration t is 0.5 and the scale lies midway between the two. The clamp holds it at
    // the target for the rest of the state.
    const float t = std::clamp(elapsedTime / SlowDownDuration, 0.0f, 1.0f);
    Engine::Time::SetTimeScale(1.0f + (TargetTimeScale - 1.0f) * t);
    if (elapsedTime >= WaitDuration) {
        // Set back before the change, so that Load starts at normal speed.
        Engine::Time::SetTimeScale(1.0f);
        entity->ChangeState(GameScene::State::Load);
    }
}

void SceneSlow::OnDestroy()
{
    // The time scale is only ever changed here and always comes back to 1.
    Engine::Time::SetTimeScale(1.0f);
}

// --- Load --------------------------------------------------------------------

void SceneLoad::OnStart(const std::any& /*param*/)
{
    elapsedTime = 0.0f;
    CubeController& road = CubeController::Instance();
    // The old stage's road is cleared away while the runner is still being stepped in OnUpdate,
    // which is what lets the next stage follow without a scene change.
    road.DestroyCubeRoad();
    road.DestroyAllCube();
}

void SceneLoad::OnUpdate()
{
    entity->StepRunner();
    entity->StepCamera();
    // Takes the place of the usual road step: in this state the road is built on every frame and
    // not advanced.
    CubeController::Instance().CreateCubeRoad();
    elapsedTime += Engine::Time::deltaTime();
    if (elapsedTime >= WaitDuration) {
        entity->ChangeState(GameScene::State::SeamlessStart);
    }
}

// --- SeamlessStart -------------------------------------------------------------

void SceneSeamlessStart::OnStart(const std::any& /*param*/)
{
    CubeController& road = CubeController::Instance();
    // Has to come first, while the road built during SceneLoad is still as that state left it; the
    // calls below destroy the cubes and initialize the road again.
    road.ConnectRoadBehindStart();
    road.DestroyAllCube();
    entity->ChangeCamera(GameScene::CameraType::NormalCameraPlugin);
    road.Initialize();
    // No callback is needed, unlike in SceneInit: the runner is already on its way and the scene
    // is visible, so nothing has to be placed or revealed when the map arrives. For the same
    // reason no first cube is asked for.
    GameScene::LoadStageMap(nullptr, false);
    GameScene& scene = *entity;
    _PlayTelop(
        scene, Telop::Start, {scene, [&scene] { scene.ChangeState(GameScene::State::Idle); }}, _StageTelopText());
}

void SceneSeamlessStart::OnUpdate()
{
    entity->StepRunner();
    entity->StepCamera();
    entity->StepRoad(false);
}

void SceneSeamlessStart::OnTouched(int type, int /*value*/)
{
    if (type == static_cast<int>(GameScene::Touch::Screen) && entity->player) {
        entity->player->jumpTrigger = true;
    }
}

// --- Failed --------------------------------------------------------------------

void SceneFailed::OnStart(const std::any& /*param*/)
{
    Engine::Log::Info("SceneFailed.OnStart");
    CubeController& road = CubeController::Instance();
    // The best progress of an attempt is the stage's score until it is
    // cleared (the record keeps the best).
    StageInfo& stages = StageInfo::Instance();
    // Progress is read before the road is told of the failure below.
    const float progress = std::clamp(road.Progress(), 0.0f, 1.0f);
    // Rounded down, so 0.756 scores 75 and 0.999 scores 99. The 100 of a cleared stage takes a
    // full progress of 1.
    stages.SetScore(stages.GetCurrentStage(), static_cast<int>(std::floor(progress * 100.0f)));
    road.OnFailed();
    entity->ChangeCamera(GameScene::CameraType::FailedCameraPlugin);
    // The state object is registered once and used again for every failure in this scene, so the
    // flags of an earlier attempt have to be cleared.
    telopCompleted = false;
    onTouched = false;
    if (entity->gameContainer) {
        entity->gameContainer->FadeOut(nullptr);
    }
    GameScene& scene = *entity;
    if (FailedContainer* panel = scene.failedContainer) {
        // Both panel callbacks look the state up when they fire and do nothing if the scene has
        // moved on, for example after a rewarded retry.
        panel->onCountFinished = Engine::Bind(scene, [&scene] {
            if (SceneFailed* state = _CurrentFailed(scene)) {
                state->OnCountFinished();
            }
        });
        panel->onRetry = Engine::Bind(scene, [&scene] {
            if (SceneFailed* state = _CurrentFailed(scene)) {
                state->OnRetry();
            }
        });
    }
    _PlayTelop(scene, Telop::Failed, Engine::Bind(scene, [&scene] {
        Engine::Log::Info("Telop End");
        if (SceneFailed* state = _CurrentFailed(scene)) {
            // From here on a touch is accepted; earlier ones are ignored, so a tap meant as a jump
            // does not dismiss the failure.
            state->telopCompleted = true;
        }
        if (scene.failedContainer) {
            scene.failedContainer->Play();
        }
    }));
}

void SceneFailed::OnUpdate()
{
    entity->StepRunner();
    entity->StepRoad(false);
    entity->StepCamera();
    if (entity->failedContainer) {
        // The panel is driven from here, after the runner, the road and the camera have been
        // stepped.
        entity->failedContainer->OnUpdate();
    }
}

void SceneFailed::_ReloadAfterInterstitial()
{
    // Loads the whole scene again once the ad ends. The stage number lives in StageInfo and is not
    // touched, so the same stage starts over.
    Framework::Ads::ShowInterstitial({entity, [] { GameScene::LoadScene("GameScene"); }});
}

void SceneFailed::OnTouched(int type, int /*value*/)
{
    // onTouched is shared by the touch, the retry button and the countdown: the first of them sets
    // it and claims the way out, and later touches are dropped.
    if (type != static_cast<int>(GameScene::Touch::Screen) || !telopCompleted || onTouched) {
        return;
    }
    onTouched = true;
    _ReloadAfterInterstitial();
}

void SceneFailed::OnRetry()
{
    if (onTouched) {
        return;
    }
    // Set before the video is requested, so neither a touch nor a second press can start another
    // ad while it plays.
    onTouched = true;
    GameScene& scene = *entity;
    Framework::Ads::ShowReward(Engine::Bind(scene, [&scene](bool rewarded) {
        if (SceneFailed* state = _CurrentFailed(scene)) {
            state->_OnMovieFinished(rewarded);
        }
    }));
}

void SceneFailed::_OnMovieFinished(bool rewarded)
{
    // Without the reward the scene is simply loaded again, as after a plain failure but with no
    // interstitial.
    if (!rewarded) {
        GameScene::LoadScene("GameScene");
        return;
    }
    CubeController& road = CubeController::Instance();
    // With the reward the scene stays alive, so the old cubes and road have to go before the map
    // is loaded into the same controller.
    road.DestroyAllCube();
    road.DestroyCubeRoad();
    GameScene& scene = *entity;
    GameScene::LoadStageMap(Engine::Bind(scene,
                                [&scene] {
                                    // The runner is placed first and the camera second, then the
                                    // scene is revealed and Start entered, so the new attempt
                                    // opens with both in their places.
                                    _PlaceRunner(scene);
                                    if (scene.cameraController) {
                                        scene.cameraController->SetCameraPosition();
                                    }
                                    Framework::SceneManager::Instance().FadeIn(0.25f, "ColorFadeTransition");
                                    scene.ChangeState(GameScene::State::Start);
                                }),
        true);
    Engine::Log::Info("movie success");
}

void SceneFailed::OnCountFinished()
{
    // If a touch or the retry button has claimed the way out already, the scene is loaded
    // directly, without asking for an interstitial.
    if (onTouched) {
        GameScene::LoadScene("GameScene");
        return;
    }
    onTouched = true;
    _ReloadAfterInterstitial();
}

// --- Result --------------------------------------------------------------------

void SceneResult::OnStart(const std::any& param)
{
    // The pointer form of any_cast gives null for an empty parameter or another type instead of
    // throwing. Only an int of 1 counts as cleared; an int of 0 or the default empty parameter
    // does not.
    const int* boxed = std::any_cast<int>(&param);
    result = boxed && *boxed == 1;
    ResultContainer* panel = entity->resultContainer;
    if (!panel) {
        return;
    }
    // Copied into a local so that the click handler carries the value itself and does not depend
    // on this state object.
    const bool cleared = result;
    panel->onClick = Engine::Bind(entity, [cleared](ResultContainer::Result choice) {
        StageInfo& stages = StageInfo::Instance();
        switch (choice) {
        case ResultContainer::Result::Retry:
            GameScene::LoadScene("GameScene");
            break;
        case ResultContainer::Result::ToStageSelect:
            GameScene::LoadScene("StageSelectScene");
            break;
        case ResultContainer::Result::Play:
            // Play after a cleared stage moves both stage numbers on by one, say from 4 to 5,
            // before the load; otherwise it starts the same stage, just as Retry does.
            if (cleared) {
                const int next = stages.GetCurrentStage() + 1;
                stages.SetForwordStage(next);
                stages.SetCurrentStage(next);
            }
            GameScene::LoadScene("GameScene");
            break;
        }
    });
    panel->Play(result, StageInfo::Instance().GetCurrentStage(), 0, 0, false, nullptr);
}

} // namespace Client::Game
