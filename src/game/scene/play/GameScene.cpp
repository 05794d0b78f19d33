/*
 * Sets up the play scene and gives its states the shared tools they work with. Initialize prepares
 * the stage number, the camera plugins, the road and the ten states, then enters Init; from there
 * each frame and each touch goes to the state controller. The states call back into the scene to
 * change state or camera, to load scenes and to step the runner, the road and the camera. A map
 * that fails to load leads out through a chain of fallbacks.
 */
#include "game/scene/play/GameScene.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "framework/scene/SceneManager.h"
#include "game/controllers/camera/CameraController.h"
#include "game/controllers/camera/CameraPlugins.h"
#include "game/controllers/cube/CubeController.h"
#include "game/controllers/player/PlayerActor.h"
#include "game/model/StageInfo.h"
#include "game/scene/play/GameSceneStates.h"

namespace Client::Game {

namespace {
using Model::StageInfo;
} // namespace

void GameScene::LoadStageMap(Engine::Callback<void()> onLoaded, bool createFirstCube)
{
    CubeController& road = CubeController::Instance();
    const int stage = StageInfo::Instance().GetCurrentStage();
    if (mapOverride.empty()) {
        road.Load(stage, std::move(onLoaded), createFirstCube);
    } else {
        road.LoadFromText(stage, mapOverride, std::move(onLoaded), createFirstCube);
    }
}

void GameScene::Initialize()
{
    Engine::Log::Info("GameScene.Initalize");
    Engine::Application::SetFullScreen(true);

    StageInfo& stages = StageInfo::Instance();
    // Stage 0 means that none has been chosen yet, so both the furthest and the current stage
    // start at 1.
    if (stages.GetCurrentStage() == 0) {
        stages.SetForwordStage(1);
        stages.SetCurrentStage(1);
    }

    if (cameraController) {
        cameraController->Initialize();
        cameraController->AddPlugin(std::make_unique<StartCameraPlugin>());
        cameraController->AddPlugin(std::make_unique<NormalCameraPlugin>());
        cameraController->AddPlugin(std::make_unique<ClearCameraPlugin>());
        cameraController->AddPlugin(std::make_unique<FailedCameraPlugin>());
        cameraController->AddPlugin(std::make_unique<LargeJumpCameraPlugin>());
    }

    CubeController& road = CubeController::Instance();
    road.Initialize();
    // Set before the change to Init below, because that state starts the first map load.
    road.onLoadFailed = {this, &GameScene::OnStageLoadFailed};

    PlayerActor::RegisterStates();

    // Every state is registered under the name that ChangeState looks up, and all of them before
    // the first change, since Init leads on to others.
    fsmController = std::make_unique<Framework::SceneFSMController<GameScene>>(this);
    fsmController->RegisterState(StateName(State::Init), std::make_unique<SceneInit>());
    fsmController->RegisterState(StateName(State::Start), std::make_unique<SceneStart>());
    fsmController->RegisterState(StateName(State::Idle), std::make_unique<SceneIdle>());
    fsmController->RegisterState(StateName(State::Clear), std::make_unique<SceneClear>());
    fsmController->RegisterState(StateName(State::Failed), std::make_unique<SceneFailed>());
    fsmController->RegisterState(StateName(State::Result), std::make_unique<SceneResult>());
    fsmController->RegisterState(StateName(State::Load), std::make_unique<SceneLoad>());
    fsmController->RegisterState(StateName(State::Slow), std::make_unique<SceneSlow>());
    fsmController->RegisterState(StateName(State::SeamlessStart), std::make_unique<SceneSeamlessStart>());
    fsmController->RegisterState(StateName(State::Pause), std::make_unique<ScenePause>());
    ChangeState(State::Init);
}

void GameScene::OnUpdate()
{
    if (fsmController) {
        fsmController->OnUpdate();
    }
}

void GameScene::OnTouched(int select)
{
    if (fsmController) {
        fsmController->OnTouched(select, 0);
    }
}

void GameScene::OnClickMenu(int /*select*/)
{
    LoadScene("StageSelectScene");
}

void GameScene::ChangeState(State state, const std::any& param)
{
    if (fsmController) {
        // Noted first: the new state's OnStart may change state again.
        current = state;
        fsmController->ChangeState(StateName(state), param);
    }
}

GameScene::State GameScene::currentState() const
{
    return current;
}

void GameScene::ChangeCamera(CameraType type)
{
    if (cameraController) {
        // The enum value is turned into its name, so the enumerators have to match the names the
        // plugins go by.
        cameraController->ChangePlugin(CameraName(type), false);
    }
}

void GameScene::LoadScene(const std::string& name)
{
    Framework::SceneManager::Instance().Load(name, 0.25f, "ColorFadeTransition");
}

void GameScene::StepRunner()
{
    if (player) {
        player->OnUpdate();
    }
}

void GameScene::StepRoad(bool isGoaled)
{
    CubeController::Instance().OnUpdate(isGoaled);
}

void GameScene::StepCamera()
{
    // Frames without an active plugin are skipped, so states may step the camera before one has
    // been chosen.
    if (cameraController && cameraController->currentPlugin) {
        cameraController->OnUpdate();
    }
}

void GameScene::StepRunnerRoadCamera(bool isGoaled)
{
    // The camera comes last and so follows the positions of this frame. States that need another
    // order call the single steps themselves; SceneClear and SceneSlow, for instance, move the
    // camera before the road.
    StepRunner();
    StepRoad(isGoaled);
    StepCamera();
}

void GameScene::OnStageLoadFailed(const std::string& reason)
{
    Engine::Log::Error("GameScene: stage " + std::to_string(StageInfo::Instance().GetCurrentStage())
        + " cannot be played (" + reason + ")");
    // The stage select screen is preferred if this build has registered it. Otherwise the scene is
    // loaded again one stage lower: if stages 3 and 2 both fail, the player goes from 3 to 2 to 1.
    // Stage 1 is not lowered further, so the reloading comes to an end.
    if (Engine::SceneRegistry::Has("StageSelectScene")) {
        LoadScene("StageSelectScene");
        return;
    }
    StageInfo& stages = StageInfo::Instance();
    const int stage = stages.GetCurrentStage();
    if (stage > 1) {
        // Only the current stage goes back; the furthest stage reached is kept.
        stages.SetCurrentStage(stage - 1);
        Engine::Log::Warning("GameScene: going back to stage " + std::to_string(stage - 1));
        LoadScene("GameScene");
        return;
    }
    // Nowhere safer to go: reveal the scene so the player is not left behind
    // the cover.
    Framework::SceneManager::Instance().FadeIn(0.25f, "ColorFadeTransition");
}

} // namespace Client::Game
