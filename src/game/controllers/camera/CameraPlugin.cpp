/*
 * Gives camera plugins a shared follow step that eases the look-at target towards the runner's
 * height and the camera towards its goal. Initialisation stores the camera's node, and without
 * camera, target and runner the step does nothing.
 */
#include "game/controllers/camera/CameraPlugin.h"

#include <glm/gtx/norm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/controllers/camera/RunnerVelocity.h"

namespace Client::Game {

void CameraPlugin::OnInitialize(Engine::Camera* cameraComponent)
{
    camera = cameraComponent;
    cameraTransform = cameraComponent ? &cameraComponent->transform() : nullptr;
}

void CameraPlugin::_StartFollow(Engine::Camera* cameraComponent, float fieldOfView)
{
    CameraPlugin::OnInitialize(cameraComponent);
    targetFieldOfView = fieldOfView;
    OnUpdate();
}

void CameraPlugin::OnUpdate()
{
    if (!_CanFollow()) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    const float d = (playerTransform->localPosition.y - targetObjectTransform->position().y) * 0.5f * dt;
    targetObjectTransform->localPosition += Engine::Vector3(0.0f, d, 0.0f);
    const Engine::Vector3 s = (targetPosition - cameraTransform->localPosition) * 0.5f * moveSpeed * dt;
    // dt cancels out, leaving a dead zone by distance: at moveSpeed 0.8 the camera moves only when
    // more than 2.5 units from targetPosition (2.5 * 0.5 * 0.8 = 1). Inside it, the vertical share
    // is skipped too.
    if (glm::length2(s) > dt * dt) {
        cameraTransform->localPosition += s + Engine::Vector3(0.0f, d, 0.0f) * 2.5f;
    }
}

float CameraPlugin::_PlayerVerticalVelocity() const
{
    return playerTransform ? RunnerVelocity::Vertical(playerTransform->gameObject()) : 0.0f;
}

void CameraPlugin::_LookAtTarget()
{
    if (cameraTransform && targetObjectTransform) {
        cameraTransform->LookAt(targetObjectTransform->position());
    }
}

} // namespace Client::Game
