/*
 * Declares a follow shot that eases towards the point 7 units in x and 4 in y from its look-at
 * object.
 */
#pragma once

#include "game/controllers/camera/CameraPlugin.h"

namespace Client::Game {

/// Follows the long jump between stages.
class LargeJumpCameraPlugin final : public CameraPlugin {
public:
    static constexpr float DefaultFieldOfView = 60.0f;
    static constexpr Engine::Vector3 DefaultTargetPosition{7.0f, 4.0f, 0.0f};

    void OnInitialize(Engine::Camera* cameraComponent) override;
    void OnUpdate() override;
};

} // namespace Client::Game
