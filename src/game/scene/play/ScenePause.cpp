/*
 * Asks for an interstitial and moves on to Slow in its answer, stepping nothing in between.
 */
#include "game/scene/play/ScenePause.h"

#include "framework/ads/Ads.h"
#include "game/scene/play/GameScene.h"

namespace Client::Game {

void ScenePause::OnStart(const std::any& /*param*/)
{
    GameScene& scene = *entity;
    Framework::Ads::ShowInterstitial({scene, [&scene] { scene.ChangeState(GameScene::State::Slow); }});
}

} // namespace Client::Game
