/*
 * Drives the player while it runs: starts the animation, then on each update settles the movement
 * vector, moves the player and changes to the jump state if a touch is down and jumping is
 * enabled.
 */
#include "game/controllers/player/PlayerRun.h"

#include "engine/core/Time.h"
#include "framework/core/input/InputManager.h"
#include "game/controllers/player/PlayerActor.h"

namespace Client::Game {

void PlayerRun::OnStart(Framework::Base3DActor& actor)
{
    BaseFSM::OnStart(actor);
    static_cast<PlayerActor&>(actor).PlayAnimation("run");
}

void PlayerRun::OnUpdate(Framework::Base3DActor& actor)
{
    auto& player = static_cast<PlayerActor&>(actor);
    if (player.IsGrounded()) {
        player.moveDirection = Engine::Vector3(0.0f);
    } else {
        player.moveDirection.y -= player.gravity * Engine::Time::deltaTime();
    }
    // The ground state is read again after this move, so a landing can lead to a jump in the same
    // update.
    player.Move();
    // A finger held down jumps again at the first grounded frame.
    if (player.IsGrounded() && Framework::InputManager::Instance().touchCount() > 0 && player.enableJump) {
        player.ChangeState(PlayerActor::State::PlayerJump);
    }
}

} // namespace Client::Game
