#pragma once

#include "game/controllers/camera/CameraPlugin.h"

namespace Client::Game {

/// A still establishing shot while the start telop plays.
class StartCameraPlugin final : public CameraPlugin {
public:
    static constexpr float DefaultFieldOfView = 60.0f;
    static constexpr Engine::Vector3 DefaultPosition{0.0f, 3.0f, -10.0f};

    void OnInitialize(Engine::Camera* cameraComponent) override;
    void OnUpdate() override { }
};

/// The smoothed follow shot while running.
class NormalCameraPlugin final : public CameraPlugin {
public:
    static constexpr float DefaultFieldOfView = 60.0f;
    static constexpr Engine::Vector3 DefaultTargetPosition{9.3f, 2.8f, -4.0f};
    static constexpr float RaiseValue = 2.0f;

    void OnInitialize(Engine::Camera* cameraComponent) override;
    void OnUpdate() override;
};

/// The wide shot at the clear.
class ClearCameraPlugin final : public CameraPlugin {
public:
    static constexpr float DefaultFieldOfView = 60.0f;
    static constexpr Engine::Vector3 DefaultPosition{0.0f, 4.0f, 6.0f};

    void OnInitialize(Engine::Camera* cameraComponent) override;
    void OnUpdate() override;
    void UpdatePosition(const Engine::Vector3& value) { targetPosition = value; }
};

/// Follows the runner down at a failure.
class FailedCameraPlugin final : public CameraPlugin {
public:
    static constexpr Engine::Vector3 TargetOffsetPosition{0.0f, -4.0f, -5.0f};
    float start_y = 0.0f;

    void OnInitialize(Engine::Camera* cameraComponent) override;
    void OnUpdate() override;
};

/// Follows the long jump between stages.
class LargeJumpCameraPlugin final : public CameraPlugin {
public:
    static constexpr float DefaultFieldOfView = 60.0f;
    static constexpr Engine::Vector3 DefaultTargetPosition{7.0f, 4.0f, 0.0f};

    void OnInitialize(Engine::Camera* cameraComponent) override;
    void OnUpdate() override;
};

/// A character close-up; its steps do nothing and the play scene does not
/// add it.
class CharactorCameraPlugin final : public CameraPlugin {
public:
    float basePositionZ = -10.0f;
    float offsetY = -1.6f;
    Engine::Vector3 cameraPosition{0.0f};
    float zoomSize = 0.0f;

    void OnUpdate() override { }
};

} // namespace Client::Game
