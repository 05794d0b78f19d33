/*
 * Gives the runner its second jump and brings it down under jump gravity until the ground hands it
 * to PlayerLanding. No touch is read here, so a third jump cannot follow.
 */
#include "game/controllers/player/PlayerDoubleJump.h"

#include "engine/core/Time.h"
#include "game/controllers/player/PlayerActor.h"

namespace Client::Game {

void PlayerDoubleJump::OnStart(Framework::Base3DActor& actor)
{
    BaseFSM::OnStart(actor);
    auto& player = static_cast<PlayerActor&>(actor);
    // The second jump starts at full speed whatever the speed was.
    player.moveDirection.y = PlayerActor::JumpSpeed;
    player.PlayAnimation("dubbleJump");
}

void PlayerDoubleJump::OnUpdate(Framework::Base3DActor& actor)
{
    auto& player = static_cast<PlayerActor&>(actor);
    // Read before this frame's move, so it tells where the last move ended; coming from
    // PlayerJump, that was in the air.
    if (player.IsGrounded()) {
        player.ChangeState(PlayerActor::State::PlayerLanding);
        return;
    }
    player.moveDirection.y -= PlayerActor::JumpGravityScale * player.gravity * Engine::Time::deltaTime();
    player.Move();
}

} // namespace Client::Game
