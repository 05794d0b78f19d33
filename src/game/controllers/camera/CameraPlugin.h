#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Camera;
class Transform;
} // namespace Engine

namespace Client::Game {

/// One exchangeable behaviour of the play camera. All plugins work on the
/// camera's node, the look-at target node and the runner's node.
class CameraPlugin {
public:
    CameraPlugin() = default;
    virtual ~CameraPlugin() = default;
    CameraPlugin(const CameraPlugin&) = delete;
    CameraPlugin& operator=(const CameraPlugin&) = delete;

    Engine::Camera* camera = nullptr;
    Engine::Transform* cameraTransform = nullptr;
    Engine::Transform* targetObjectTransform = nullptr;
    Engine::Transform* playerTransform = nullptr;
    /// Where the camera heads in the base step.
    Engine::Vector3 targetPosition{0.0f};
    float targetFieldOfView = 60.0f;
    float moveSpeed = 0.8f;

    virtual void OnInitialize(Engine::Camera* cameraComponent);
    virtual void SetTarget(Engine::Transform* node) { targetObjectTransform = node; }
    virtual void SetPlayer(Engine::Transform* node) { playerTransform = node; }
    /// The base step: drift the target towards the runner's height and the
    /// camera towards `targetPosition`.
    virtual void OnUpdate();
    virtual void OnDestroy() { }
    virtual void SetType(int /*type*/) { }

protected:
    /// The camera, its target and the runner are all there to follow.
    bool _CanFollow() const { return cameraTransform && targetObjectTransform && playerTransform; }
    /// Starts a follow shot: the base set-up, the shot's field of view and
    /// a first step, so the first frame already shows it.
    void _StartFollow(Engine::Camera* cameraComponent, float fieldOfView);
    /// The runner's vertical velocity (0 when the node carries no runner).
    float _PlayerVerticalVelocity() const;
    void _LookAtTarget();
};

} // namespace Client::Game
