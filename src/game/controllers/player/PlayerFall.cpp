/*
 * Shows a failed run: the model tips over and slides back while the runner drops. Nothing here
 * leaves the state, so the drop goes on until other code changes it.
 */
#include "game/controllers/player/PlayerFall.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/controllers/player/PlayerActor.h"

namespace Client::Game {

void PlayerFall::OnStart(Framework::Base3DActor& actor)
{
    BaseFSM::OnStart(actor);
    auto& player = static_cast<PlayerActor&>(actor);
    player.PlayAnimation("fall");
    // The tweens act on the model node, not on the runner's object, which the capsule mover moves.
    // PlayerInit has to undo them for the next attempt.
    Engine::Transform& model = player.CharaNode();
    Engine::Tweens::Rotate(model, Engine::Vector3(-90.0f, 0.0f, 0.0f), 1.0f);
    Engine::Tweens::LocalMoveZ(model, -5.25f, 3.0f);
    // Far away from the road, so that no cube holds the runner any more.
    player.Controller().center = Engine::Vector3(100.0f, -100.0f, 100.0f);
    player.timer = 0.0f;
}

void PlayerFall::OnUpdate(Framework::Base3DActor& actor)
{
    auto& player = static_cast<PlayerActor&>(actor);
    player.moveDirection.y -= player.gravity * Engine::Time::deltaTime();
    player.Move();
}

} // namespace Client::Game
