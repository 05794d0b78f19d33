#pragma once

#include "game/controllers/camera/CameraPlugin.h"

namespace Client::Game {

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
