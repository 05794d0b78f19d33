/*
 * Eases the look-at object towards the runner's height and a fixed depth, then carries the camera
 * along while closing the gap to its offset.
 */
#include "game/controllers/camera/NormalCameraPlugin.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Client::Game {

void NormalCameraPlugin::OnInitialize(Engine::Camera* cameraComponent)
{
    _StartFollow(cameraComponent, DefaultFieldOfView);
}

void NormalCameraPlugin::OnUpdate()
{
    if (!_CanFollow()) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    const float vy = _PlayerVerticalVelocity();
    float c = dt * (playerTransform->localPosition.y - targetObjectTransform->position().y + 1.0f) * 0.7f;
    if (vy > 0.0f) {
        c += RaiseValue * dt;
    } else if (vy < 0.0f) {
        c -= RaiseValue * dt;
    }
    // Depth settles at z = 2: from z = 0 with dt = 0.02, e is 0.02 * 2 * 0.8 = 0.032.
    const float e = dt * (2.0f - targetObjectTransform->position().z) * 0.8f;
    const Engine::Vector3 drift(0.0f, c, e);
    targetObjectTransform->localPosition += drift;
    const Engine::Vector3 s
        = (DefaultTargetPosition + targetObjectTransform->localPosition - cameraTransform->localPosition) * 0.8f
        * moveSpeed * dt;
    cameraTransform->localPosition += s + drift;
    _LookAtTarget();
}

} // namespace Client::Game
