/*
 * Lets a sliding cube travel on while it fades out at 0.5 per second, then asks for its removal.
 */
#include "game/controllers/cube/CubeMoveDelete.h"

#include "engine/core/Time.h"
#include "game/controllers/cube/CubeActor.h"

namespace Client::Game {

void CubeMoveDelete::OnStart(Framework::Base3DActor& actor)
{
    BaseFSM::OnStart(actor);
    // The fade-out starts from full however far the fade-in had come, so it lasts two seconds.
    static_cast<CubeActor&>(actor).alpha = 1.0f;
}

void CubeMoveDelete::OnUpdate(Framework::Base3DActor& actor)
{
    auto& cube = static_cast<CubeActor&>(actor);
    const float dt = Engine::Time::deltaTime();
    cube.AddPosition(cube.moveVector * CubeActor::AddSpeed * dt);
    cube.alpha -= 0.5f * dt;
    if (cube.alpha <= 0.0f) {
        // Clamped before SetAlpha below, so the cube is not given a negative alpha.
        cube.alpha = 0.0f;
        cube.SelfDestroyRequest(true);
    }
    cube.SetAlpha(cube.alpha);
}

} // namespace Client::Game
