/*
 * Follows the runner by easing the look-at object to it in y and z, then easing the camera to a
 * fixed offset from that object.
 */
#include "game/controllers/camera/LargeJumpCameraPlugin.h"

#include <glm/gtx/norm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Client::Game {

void LargeJumpCameraPlugin::OnInitialize(Engine::Camera* cameraComponent)
{
    _StartFollow(cameraComponent, DefaultFieldOfView);
}

void LargeJumpCameraPlugin::OnUpdate()
{
    if (!_CanFollow()) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    const Engine::Vector3 t(0.0f, dt * (playerTransform->localPosition.y - targetObjectTransform->position().y) * 1.5f,
        dt * (playerTransform->localPosition.z - targetObjectTransform->position().z) * 1.5f);
    targetObjectTransform->localPosition += t;
    const Engine::Vector3 s
        = (DefaultTargetPosition + targetObjectTransform->localPosition - cameraTransform->localPosition) * 1.5f
        * moveSpeed * dt;
    // s already contains dt, so this is really a test on the gap: with moveSpeed 1 the camera
    // rests while the gap is 1 / 1.5, about 0.67, or less.
    if (glm::length2(s) > dt * dt) {
        cameraTransform->localPosition += s + t;
    }
    _LookAtTarget();
}

} // namespace Client::Game
