/*
 * Declares a follow shot that trails a look-at object at an offset.
 */
#pragma once

#include "game/controllers/camera/CameraPlugin.h"

namespace Client::Game {

/// The smoothed follow shot while running.
class NormalCameraPlugin final : public CameraPlugin {
public:
    static constexpr float DefaultFieldOfView = 60.0f;
    static constexpr Engine::Vector3 DefaultTargetPosition{9.3f, 2.8f, -4.0f};
    // Extra units per second added while the runner rises and taken off while it falls.
    static constexpr float RaiseValue = 2.0f;

    void OnInitialize(Engine::Camera* cameraComponent) override;
    void OnUpdate() override;
};

} // namespace Client::Game
