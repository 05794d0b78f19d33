#include "game/controllers/cube/CubeFallDelete.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/controllers/cube/CubeActor.h"

namespace Client::Game {

void CubeFallDelete::OnStart(Framework::Base3DActor& actor)
{
    BaseFSM::OnStart(actor);
}

void CubeFallDelete::OnUpdate(Framework::Base3DActor& actor)
{
    auto& cube = static_cast<CubeActor&>(actor);
    const float dt = Engine::Time::deltaTime();
    Engine::Vector3& place = cube.cachedTransform().localPosition;
    const float y = place.y;
    cube.fallSpeed += dt * CubeActor::FallSpeed;
    // The speed grows per second of game time but is applied once per frame
    // (units per frame), so how fast a cube drops follows the frame rate.
    place.y -= cube.fallSpeed;
    if (y <= -5.0f) {
        cube.SelfDestroyRequest(true);
    }
    if (cube.alpha > 0.0f) {
        cube.alpha = std::max(cube.alpha - dt, 0.0f);
        cube.SetAlpha(cube.alpha);
    }
}

} // namespace Client::Game
