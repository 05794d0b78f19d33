/*
 * Drives five camera shots, each with a start step that runs the base set-up and then adds its own
 * values. The normal and long-jump shots share one pattern: shift the look-at object, ease the
 * camera towards a fixed offset from it, then turn to face it. An easing step is the remaining gap
 * times a rate times the frame time, so the movement slows as the gap closes.
 */
#include "game/controllers/camera/CameraPlugins.h"

#include <glm/gtx/norm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Client::Game {

void StartCameraPlugin::OnInitialize(Engine::Camera* cameraComponent)
{
    CameraPlugin::OnInitialize(cameraComponent);
    // The shot is fixed here once and for all, since this plugin's `OnUpdate` is empty.
    if (cameraTransform && targetObjectTransform) {
        cameraTransform->localPosition = targetObjectTransform->position() + DefaultPosition;
        _LookAtTarget();
    }
}

void NormalCameraPlugin::OnInitialize(Engine::Camera* cameraComponent)
{
    CameraPlugin::OnInitialize(cameraComponent);
    targetFieldOfView = DefaultFieldOfView;
    OnUpdate();
}

void NormalCameraPlugin::OnUpdate()
{
    if (!cameraTransform || !targetObjectTransform || !playerTransform) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    const float vy = _PlayerVerticalVelocity();
    // Pulls the look-at object towards one unit above the runner. With the runner at 0, the object
    // at 3 and dt at 0.02, c is 0.02 * (0 - 3 + 1) * 0.7 = -0.028.
    float c = dt * (playerTransform->localPosition.y - targetObjectTransform->position().y + 1.0f) * 0.7f;
    if (vy > 0.0f) {
        c += RaiseValue * dt;
    } else if (vy < 0.0f) {
        c -= RaiseValue * dt;
    }
    const float e = dt * (2.0f - targetObjectTransform->position().z) * 0.8f;
    const Engine::Vector3 drift(0.0f, c, e);
    targetObjectTransform->localPosition += drift;
    const Engine::Vector3 s
        = (DefaultTargetPosition + targetObjectTransform->localPosition - cameraTransform->localPosition) * 0.8f
        * moveSpeed * dt;
    cameraTransform->localPosition += s + drift;
    _LookAtTarget();
}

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

void FailedCameraPlugin::OnInitialize(Engine::Camera* cameraComponent)
{
    CameraPlugin::OnInitialize(cameraComponent);
    start_y = playerTransform ? playerTransform->position().y : 0.0f;
}

void FailedCameraPlugin::OnUpdate()
{
    if (!cameraTransform || !targetObjectTransform || !playerTransform) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    const Engine::Vector3 p = playerTransform->position();
    // Depth below zero counts double: at p.y = -3 the camera heads for y = -6 - 4 = -10, well
    // under the runner.
    const float y = p.y < 0.0f ? 2.0f * p.y : p.y;
    cameraTransform->localPosition
        += (TargetOffsetPosition + Engine::Vector3(p.x, y, p.z) - cameraTransform->localPosition) * 3.0f * dt;
    targetObjectTransform->SetPosition(Engine::Vector3(p.x, start_y, p.z));
    _LookAtTarget();
}

void LargeJumpCameraPlugin::OnInitialize(Engine::Camera* cameraComponent)
{
    CameraPlugin::OnInitialize(cameraComponent);
    targetFieldOfView = DefaultFieldOfView;
    OnUpdate();
}

void LargeJumpCameraPlugin::OnUpdate()
{
    if (!cameraTransform || !targetObjectTransform || !playerTransform) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    const Engine::Vector3 t(0.0f, dt * (playerTransform->localPosition.y - targetObjectTransform->position().y) * 1.5f,
        dt * (playerTransform->localPosition.z - targetObjectTransform->position().z) * 1.5f);
    targetObjectTransform->localPosition += t;
    const Engine::Vector3 s
        = (DefaultTargetPosition + targetObjectTransform->localPosition - cameraTransform->localPosition) * 1.5f
        * moveSpeed * dt;
    // Both sides scale with dt, so the camera moves only while its easing speed is above 1 unit
    // per second. Below that it rests and leaves out t as well.
    if (glm::length2(s) > dt * dt) {
        cameraTransform->localPosition += s + t;
    }
    _LookAtTarget();
}

} // namespace Client::Game
