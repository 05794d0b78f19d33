/*
 * Keeps a cube standing in its place, fading it in over one second when its fade type asks for
 * that, until a fall request hands it to CubeFallDelete.
 */
#include "game/controllers/cube/CubeIdle.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/controllers/cube/CubeActor.h"

namespace Client::Game {

void CubeIdle::OnStart(Framework::Base3DActor& actor)
{
    BaseFSM::OnStart(actor);
    auto& cube = static_cast<CubeActor&>(actor);
    // Other fade types keep the alpha they came with, so a cube that faded in during CubeMove does
    // not blink out on arrival.
    if (cube.fadeType == CubeActor::CubeFadeType::FadeIn) {
        cube.alpha = 0.0f;
        cube.SetAlpha(0.0f);
    }
}

void CubeIdle::OnUpdate(Framework::Base3DActor& actor)
{
    auto& cube = static_cast<CubeActor&>(actor);
    // Left and Right cubes do not drop; their way out leads from CubeMove to CubeMoveDelete.
    if (cube.fallRequest && cube.type != CubeType::Left && cube.type != CubeType::Right) {
        cube.ChangeState(CubeActor::State::CubeFallDelete);
    }
    if (cube.fadeType == CubeActor::CubeFadeType::FadeIn && cube.alpha < 1.0f) {
        cube.alpha = std::min(cube.alpha + Engine::Time::deltaTime(), 1.0f);
        // The material follows the fade; without it a faded-in cube would
        // stay invisible.
        cube.SetAlpha(cube.alpha);
    }
}

} // namespace Client::Game
