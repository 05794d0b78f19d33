/*
 * Holds the runner in its landing until the animation ends, then lets it run. Touches are not read
 * here, so the length of the animation delays the next jump.
 */
#include "game/controllers/player/PlayerLanding.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/controllers/player/PlayerActor.h"

namespace Client::Game {

void PlayerLanding::OnStart(Framework::Base3DActor& actor)
{
    BaseFSM::OnStart(actor);
    auto& player = static_cast<PlayerActor&>(actor);
    player.PlayAnimation("landing", Engine::Bind(player, [&player] {
        // An end that arrives after another state has taken over must not pull the runner back to
        // PlayerRun.
        if (player.currentState == PlayerActor::State::PlayerLanding) {
            player.ChangeState(PlayerActor::State::PlayerRun);
        }
    }));
}

void PlayerLanding::OnUpdate(Framework::Base3DActor& actor)
{
    auto& player = static_cast<PlayerActor&>(actor);
    // Gravity goes on during the landing, so a runner that loses its footing falls instead of
    // hanging in the air.
    player.moveDirection.y -= player.gravity * Engine::Time::deltaTime();
    player.Move();
}

} // namespace Client::Game
