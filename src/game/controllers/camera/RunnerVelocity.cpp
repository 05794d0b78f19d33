/*
 * Looks up the `PlayerActor` here, so that users of the header need not include the runner's
 * class.
 */
#include "game/controllers/camera/RunnerVelocity.h"

#include "engine/core/GameObject.h"
#include "game/controllers/player/PlayerActor.h"

namespace Client::Game {

float RunnerVelocity::Vertical(const Engine::GameObject& object)
{
    const auto* runner = object.GetComponent<PlayerActor>();
    return runner ? runner->moveDirection.y : 0.0f;
}

} // namespace Client::Game
