/*
 * Sets the runner up for an attempt, first or continued: places it above the height kept by the
 * cube controller, undoes what PlayerFall did to model and capsule, and goes on to PlayerRun.
 */
#include "game/controllers/player/PlayerInit.h"

#include "engine/tween/TweenManager.h"
#include "game/controllers/cube/CubeController.h"
#include "game/controllers/player/PlayerActor.h"

namespace Client::Game {

void PlayerInit::OnStart(Framework::Base3DActor& actor)
{
    BaseFSM::OnStart(actor);
    auto& player = static_cast<PlayerActor&>(actor);
    // Must be set in the controller before this state is entered. A height of 2 starts the runner
    // at y = 3, one unit above that cube's position.
    const int height = CubeController::Instance().failedHeight;
    player.cachedTransform().localPosition = Engine::Vector3(0.0f, static_cast<float>(height) + 1.0f, 0.0f);
    Engine::Transform& model = player.CharaNode();
    // A fall's tweens must not pull the model of the new attempt away.
    if (Engine::TweenManager::HasInstance()) {
        Engine::TweenManager::Instance().Kill(model.gameObject());
    }
    model.localPosition = Engine::Vector3(0.0f);
    model.localRotation = Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    // Brings the capsule back from where PlayerFall put it; left there, it would miss the road.
    player.Controller().center = Engine::Vector3(0.0f, 1.0f, 0.0f);
    player.moveDirection = Engine::Vector3(0.0f);
    player.enableJump = true;
    // Comes last so that PlayerRun starts from the reset values.
    player.ChangeState(PlayerActor::State::PlayerRun);
}

void PlayerInit::OnUpdate(Framework::Base3DActor& /*actor*/) { }

} // namespace Client::Game
