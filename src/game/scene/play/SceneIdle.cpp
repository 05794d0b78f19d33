/*
 * Runs the stage frame by frame until the runner fails or reaches the goal. OnUpdate steps the
 * world first and then judges the result, so the check sees this frame's positions. Touches go to
 * the scene as jumps.
 */
#include "game/scene/play/SceneIdle.h"

#include "engine/core/Log.h"
#include "game/controllers/cube/CubeController.h"
#include "game/controllers/player/PlayerActor.h"
#include "game/scene/play/GameScene.h"

namespace Client::Game {

void SceneIdle::OnStart(const std::any& /*param*/)
{
    entity->ChangeCamera(GameScene::CameraType::NormalCameraPlugin);
}

void SceneIdle::OnUpdate()
{
    entity->StepRunnerRoadCamera(false);
    // A failure in the same frame as the goal wins.
    if (entity->player && entity->player->currentState == PlayerActor::State::PlayerFall) {
        const Engine::Vector3 at = entity->player->transform().position();
        // At or behind PushedBackZ the log names a push back; a greater z counts as a fall.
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
    entity->JumpOnTouch(type);
}

} // namespace Client::Game
