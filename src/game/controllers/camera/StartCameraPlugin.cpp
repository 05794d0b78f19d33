/*
 * Places the camera 3 units above the target object and 10 back in z, faces it once and then
 * leaves it there.
 */
#include "game/controllers/camera/StartCameraPlugin.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"

namespace Client::Game {

void StartCameraPlugin::OnInitialize(Engine::Camera* cameraComponent)
{
    CameraPlugin::OnInitialize(cameraComponent);
    if (cameraTransform && targetObjectTransform) {
        cameraTransform->localPosition = targetObjectTransform->position() + DefaultPosition;
        _LookAtTarget();
    }
}

} // namespace Client::Game
