/*
 * Opens the run with the banner, the HUD and the start telop, whose end changes the state to Idle.
 * The world is stepped and touches are passed on from the start, so play is live before the telop
 * is over.
 */
#include "game/scene/play/SceneStart.h"

#include "framework/ads/Ads.h"
#include "game/scene/play/GameScene.h"
#include "game/ui/hud/GameContainer.h"

namespace Client::Game {

using Telop = TelopContainer::Telop;

void SceneStart::OnStart(const std::any& /*param*/)
{
    Framework::Ads::ShowBanner(true);
    entity->ChangeCamera(GameScene::CameraType::StartCameraPlugin);
    if (entity->gameContainer) {
        entity->gameContainer->FadeIn(nullptr);
    }
    GameScene& scene = *entity;
    scene.PlayTelop(
        Telop::Start, {scene, [&scene] { scene.ChangeState(GameScene::State::Idle); }}, GameScene::StageTelopText());
}

void SceneStart::OnUpdate()
{
    entity->StepRunnerRoadCamera(false);
}

void SceneStart::OnTouched(int type, int /*value*/)
{
    entity->JumpOnTouch(type);
}

} // namespace Client::Game
