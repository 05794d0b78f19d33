/*
 * Writes a cleared stage to the records on entry, then lets the run coast into the Pause state.
 * The saving comes before the telop, so the records do not depend on it finishing. OnUpdate alone
 * decides when to leave, by elapsedTime.
 */
#include "game/scene/play/SceneClear.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/controllers/player/PlayerActor.h"
#include "game/model/StageInfo.h"
#include "game/scene/play/GameScene.h"

namespace Client::Game {

using Model::StageInfo;
using Telop = TelopContainer::Telop;

void SceneClear::OnStart(const std::any& /*param*/)
{
    entity->ChangeCamera(GameScene::CameraType::ClearCameraPlugin);
    Engine::Log::Info("SceneClear.OnStart");
    StageInfo& stages = StageInfo::Instance();
    const int cleared = stages.GetCurrentStage();
    // The stage's own record: without it the stage select screen would show
    // cleared stages with no status.
    stages.SetResult(cleared, StageInfo::Result::Clear);
    stages.SetScore(cleared, 100);
    // Clearing the last stage stays there: MaxStage + 1 is clamped back to MaxStage.
    nextStage = std::clamp(cleared + 1, 0, StageInfo::MaxStage);
    stages.SetForwordStage(nextStage);
    stages.SetCurrentStage(nextStage);
    if (entity->player) {
        entity->player->enableJump = false;
    }
    elapsedTime = 0.0f;
    entity->PlayTelop(Telop::Clear, {entity, [] { Engine::Log::Info("Telop End"); }});
}

void SceneClear::OnUpdate()
{
    elapsedTime += Engine::Time::deltaTime();
    entity->StepRunner();
    entity->StepCamera();
    // The flag turns true at 0.5 s; the state ends at 0.5 + 3.0 = 3.5 s.
    entity->StepRoad(elapsedTime >= WaitDuration);
    if (elapsedTime >= WaitDuration + JumpTime) {
        entity->ChangeState(GameScene::State::Pause);
    }
}

} // namespace Client::Game
