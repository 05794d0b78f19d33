/*
 * Sets the clear shot's field of view, speed and goal before running the first step at once; each
 * step ends by facing the target.
 */
#include "game/controllers/camera/ClearCameraPlugin.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"

namespace Client::Game {

void ClearCameraPlugin::OnInitialize(Engine::Camera* cameraComponent)
{
    CameraPlugin::OnInitialize(cameraComponent);
    targetFieldOfView = DefaultFieldOfView;
    moveSpeed = 3.0f;
    if (targetObjectTransform) {
        targetPosition = targetObjectTransform->localPosition + DefaultPosition;
    }
    OnUpdate();
}

void ClearCameraPlugin::OnUpdate()
{
    CameraPlugin::OnUpdate();
    _LookAtTarget();
}

} // namespace Client::Game
