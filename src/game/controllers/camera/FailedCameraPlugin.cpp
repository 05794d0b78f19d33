/*
 * Eases the camera after the falling runner, while the look-at point follows the runner only in x
 * and z.
 */
#include "game/controllers/camera/FailedCameraPlugin.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Client::Game {

void FailedCameraPlugin::OnInitialize(Engine::Camera* cameraComponent)
{
    CameraPlugin::OnInitialize(cameraComponent);
    start_y = playerTransform ? playerTransform->position().y : 0.0f;
}

void FailedCameraPlugin::OnUpdate()
{
    if (!_CanFollow()) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    const Engine::Vector3 p = playerTransform->position();
    const float y = p.y < 0.0f ? 2.0f * p.y : p.y;
    cameraTransform->localPosition
        += (TargetOffsetPosition + Engine::Vector3(p.x, y, p.z) - cameraTransform->localPosition) * 3.0f * dt;
    // The height stays at `start_y`, so as the camera sinks it looks up towards the level where
    // the shot began.
    targetObjectTransform->SetPosition(Engine::Vector3(p.x, start_y, p.z));
    _LookAtTarget();
}

} // namespace Client::Game
