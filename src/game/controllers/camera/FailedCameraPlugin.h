#pragma once

#include "game/controllers/camera/CameraPlugin.h"

namespace Client::Game {

/// Follows the runner down at a failure.
class FailedCameraPlugin final : public CameraPlugin {
public:
    static constexpr Engine::Vector3 TargetOffsetPosition{0.0f, -4.0f, -5.0f};
    float start_y = 0.0f;

    void OnInitialize(Engine::Camera* cameraComponent) override;
    void OnUpdate() override;
};

} // namespace Client::Game
