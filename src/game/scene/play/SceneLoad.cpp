/*
 * Clears the old road on entry, then builds road each frame while the runner keeps going, and
 * hands over to SeamlessStart after 3 seconds of elapsedTime.
 */
#include "game/scene/play/SceneLoad.h"

#include "engine/core/Time.h"
#include "game/controllers/cube/CubeController.h"
#include "game/scene/play/GameScene.h"

namespace Client::Game {

void SceneLoad::OnStart(const std::any& /*param*/)
{
    // The wait starts from zero on each entry.
    elapsedTime = 0.0f;
    CubeController& road = CubeController::Instance();
    road.DestroyCubeRoad();
    road.DestroyAllCube();
}

void SceneLoad::OnUpdate()
{
    entity->StepRunner();
    entity->StepCamera();
    CubeController::Instance().CreateCubeRoad();
    elapsedTime += Engine::Time::deltaTime();
    if (elapsedTime >= WaitDuration) {
        entity->ChangeState(GameScene::State::SeamlessStart);
    }
}

} // namespace Client::Game
