/*
 * Launches the runner into a large jump and slows time around it before the Load state. The
 * slow-down follows elapsedTime, and both OnUpdate's exit and OnDestroy put the time scale back to
 * 1.
 */
#include "game/scene/play/SceneSlow.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/controllers/player/PlayerActor.h"
#include "game/scene/play/GameScene.h"

namespace Client::Game {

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
    const float t = std::clamp(elapsedTime / SlowDownDuration, 0.0f, 1.0f);
    // Falls in a straight line from 1 to 0.2: at 0.1 s, t is 0.5 and the scale 0.6.
    Engine::Time::SetTimeScale(1.0f + (TargetTimeScale - 1.0f) * t);
    if (elapsedTime >= WaitDuration) {
        Engine::Time::SetTimeScale(1.0f);
        entity->ChangeState(GameScene::State::Load);
    }
}

void SceneSlow::OnDestroy()
{
    // The time scale is only ever changed here and always comes back to 1.
    Engine::Time::SetTimeScale(1.0f);
}

} // namespace Client::Game
