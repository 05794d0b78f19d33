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

} // namespace Client::Game
