/*
 * Declares a shot whose goal point is the target object's place plus `DefaultPosition` at the
 * start, and which `UpdatePosition` can replace afterwards.
 */
#pragma once

#include "game/controllers/camera/CameraPlugin.h"

namespace Client::Game {

/// The wide shot at the clear.
class ClearCameraPlugin final : public CameraPlugin {
public:
    static constexpr float DefaultFieldOfView = 60.0f;
    static constexpr Engine::Vector3 DefaultPosition{0.0f, 4.0f, 6.0f};

    void OnInitialize(Engine::Camera* cameraComponent) override;
    void OnUpdate() override;
    void UpdatePosition(const Engine::Vector3& value) { targetPosition = value; }
};

} // namespace Client::Game
