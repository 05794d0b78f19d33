/*
 * Saves the progress of a failed attempt, then ends it with a fresh scene or with a continue on a
 * reloaded map. Entry starts the telop; its end sets telopCompleted and plays the panel, and a
 * screen touch, a retry or the end of the countdown leads on. These share onTouched, which is set
 * by the first of them. Callbacks that come back frames later look the state up again through
 * _CurrentFailed, so the state gets no late answer once another one is current.
 */
#include "game/scene/play/SceneFailed.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "framework/ads/Ads.h"
#include "framework/scene/SceneManager.h"
#include "game/controllers/camera/CameraController.h"
#include "game/controllers/cube/CubeController.h"
#include "game/model/StageInfo.h"
#include "game/scene/play/GameScene.h"
#include "game/ui/hud/GameContainer.h"
#include "game/ui/panels/FailedContainer.h"

namespace Client::Game {

using Model::StageInfo;
using Telop = TelopContainer::Telop;

namespace {

/// The failure state, when it is still the scene's current one: its panel,
/// telop and ad answer frames later, maybe after the state has changed.
SceneFailed* _CurrentFailed(GameScene& scene)
{
    // The cast gives null for a state of another type, and callers then leave the state alone.
    return dynamic_cast<SceneFailed*>(scene.fsmController->CurrentState);
}

} // namespace

void SceneFailed::OnStart(const std::any& /*param*/)
{
    Engine::Log::Info("SceneFailed.OnStart");
    CubeController& road = CubeController::Instance();
    // The best progress of an attempt is the stage's score until it is
    // cleared (the record keeps the best).
    StageInfo& stages = StageInfo::Instance();
    // Clamped so the score stays within 0 to 100, and floored so that 0.579 counts as 57 and 100
    // needs full progress.
    const float progress = std::clamp(road.Progress(), 0.0f, 1.0f);
    stages.SetScore(stages.GetCurrentStage(), static_cast<int>(std::floor(progress * 100.0f)));
    road.OnFailed();
    entity->ChangeCamera(GameScene::CameraType::FailedCameraPlugin);
    telopCompleted = false;
    onTouched = false;
    if (entity->gameContainer) {
        entity->gameContainer->FadeOut(nullptr);
    }
    GameScene& scene = *entity;
    if (FailedContainer* panel = scene.failedContainer) {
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
    scene.PlayTelop(Telop::Failed, Engine::Bind(scene, [&scene] {
        Engine::Log::Info("Telop End");
        if (SceneFailed* state = _CurrentFailed(scene)) {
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
        entity->failedContainer->OnUpdate();
    }
}

void SceneFailed::_ReloadAfterInterstitial()
{
    Framework::Ads::ShowInterstitial({entity, [] { GameScene::LoadScene("GameScene"); }});
}

void SceneFailed::OnTouched(int type, int /*value*/)
{
    // Touches count once the telop has ended, and no more after a first choice.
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
    onTouched = true;
    GameScene& scene = *entity;
    // The latch is already set here, so a screen touch during the ad cannot start the
    // interstitial.
    Framework::Ads::ShowReward(Engine::Bind(scene, [&scene](bool rewarded) {
        if (SceneFailed* state = _CurrentFailed(scene)) {
            state->_OnMovieFinished(rewarded);
        }
    }));
}

void SceneFailed::_OnMovieFinished(bool rewarded)
{
    // Without the reward there is no continue: the scene loads anew, with no interstitial in
    // between.
    if (!rewarded) {
        GameScene::LoadScene("GameScene");
        return;
    }
    CubeController& road = CubeController::Instance();
    // The failed road has to go before the map is loaded again; the runner is placed in the
    // answer, when the map is there.
    road.DestroyAllCube();
    road.DestroyCubeRoad();
    GameScene& scene = *entity;
    GameScene::LoadStageMap(Engine::Bind(scene,
                                [&scene] {
                                    scene.PlaceRunner();
                                    if (scene.cameraController) {
                                        scene.cameraController->SetCameraPosition();
                                    }
                                    Framework::SceneManager::Instance().FadeIn();
                                    scene.ChangeState(GameScene::State::Start);
                                }),
        true);
    Engine::Log::Info("movie success");
}

void SceneFailed::OnCountFinished()
{
    if (onTouched) {
        GameScene::LoadScene("GameScene");
        return;
    }
    onTouched = true;
    _ReloadAfterInterstitial();
}

} // namespace Client::Game
