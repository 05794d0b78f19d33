/*
 * Plays the clear animation and leaves the runner where it is, since the empty frame step applies
 * neither gravity nor a move.
 */
#include "game/controllers/player/PlayerClear.h"

#include "game/controllers/player/PlayerActor.h"

namespace Client::Game {

void PlayerClear::OnStart(Framework::Base3DActor& actor)
{
    BaseFSM::OnStart(actor);
    auto& player = static_cast<PlayerActor&>(actor);
    player.PlayAnimation("clear");
    player.timer = 0.0f;
}

void PlayerClear::OnUpdate(Framework::Base3DActor& /*actor*/) { }

} // namespace Client::Game
