/*
 * Slides a cube along its move vector while it fades in. Down and Up cubes stop at their place and
 * go on to CubeIdle, while Left and Right cubes keep sliding until a fall request sends them to
 * CubeMoveDelete.
 */
#include "game/controllers/cube/CubeMove.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/controllers/cube/CubeActor.h"

namespace Client::Game {

void CubeMove::OnStart(Framework::Base3DActor& actor)
{
    BaseFSM::OnStart(actor);
    auto& cube = static_cast<CubeActor&>(actor);
    cube.alpha = 0.0f;
    cube.SetAlpha(0.0f);
    // Stops CubeIdle from setting alpha back to 0 and fading the cube in a second time.
    cube.fadeType = CubeActor::CubeFadeType::Normal;
}

void CubeMove::OnUpdate(Framework::Base3DActor& actor)
{
    auto& cube = static_cast<CubeActor&>(actor);
    const float dt = Engine::Time::deltaTime();
    const Engine::Vector3 step = cube.moveVector * CubeActor::AddSpeed * dt;
    if (cube.type == CubeType::Down || cube.type == CubeType::Up) {
        const Engine::Vector3 offset = cube.objectOffsetPosition;
        // Squared lengths are compared: with a step of 0.05 and 0.04 left to go, 0.0016 < 0.0025
        // ends the slide.
        if (glm::dot(offset, offset) < glm::dot(step, step)) {
            // Arrived: the next step would overshoot its place.
            cube.SetPosition(Engine::Vector3(0.0f));
            cube.ChangeState(CubeActor::State::CubeIdle);
            return;
        }
    }
    cube.AddPosition(step);
    if (cube.alpha < 1.0f) {
        cube.alpha = std::min(cube.alpha + dt / 1.5f, 1.0f);
        cube.SetAlpha(cube.alpha);
    }
    if (cube.fallRequest && (cube.type == CubeType::Left || cube.type == CubeType::Right)) {
        cube.ChangeState(CubeActor::State::CubeMoveDelete);
    }
}

} // namespace Client::Game
