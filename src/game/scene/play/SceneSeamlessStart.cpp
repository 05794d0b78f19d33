/*
 * Starts the next stage while the runner keeps moving. Entry joins the road, drops the old cubes
 * and requests the new map without waiting for it; the end of the start telop leads to Idle. Until
 * then the player can already jump.
 */
#include "game/scene/play/SceneSeamlessStart.h"

#include "game/controllers/cube/CubeController.h"
#include "game/scene/play/GameScene.h"

namespace Client::Game {

using Telop = TelopContainer::Telop;

void SceneSeamlessStart::OnStart(const std::any& /*param*/)
{
    CubeController& road = CubeController::Instance();
    road.ConnectRoadBehindStart();
    road.DestroyAllCube();
    entity->ChangeCamera(GameScene::CameraType::NormalCameraPlugin);
    road.Initialize();
    GameScene::LoadStageMap(nullptr, false);
    GameScene& scene = *entity;
    scene.PlayTelop(
        Telop::Start, {scene, [&scene] { scene.ChangeState(GameScene::State::Idle); }}, GameScene::StageTelopText());
}

void SceneSeamlessStart::OnUpdate()
{
    entity->StepRunner();
    entity->StepCamera();
    entity->StepRoad(false);
}

void SceneSeamlessStart::OnTouched(int type, int /*value*/)
{
    entity->JumpOnTouch(type);
}

} // namespace Client::Game
