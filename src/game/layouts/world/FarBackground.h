#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Client::Game {

// On the background quad, a child of the camera: keeps the quad `distance`
// in front of the camera and sized to fill its view, whatever the field of
// view the camera plugins give it.
class FarBackground final : public Engine::Component {
public:
    void LateUpdate() override { Fit(); }
    void Fit();

    Engine::Ref<Engine::Camera> camera;
    float distance = 400.0f;
};

} // namespace Client::Game
