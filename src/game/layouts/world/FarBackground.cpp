#include "game/layouts/world/FarBackground.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Transform.h"

namespace Client::Game {

void FarBackground::Fit()
{
    const Engine::Camera* view = camera.Get();
    if (view == nullptr) {
        return;
    }
    // Inside the far plane, or the quad would be clipped away.
    const float depth = std::min(distance, view->farClipPlane * 0.9f);
    const float height = view->orthographic ? view->orthographicSize * 2.0f
                                            : 2.0f * depth * std::tan(glm::radians(view->fieldOfView) * 0.5f);
    // A little larger than the view, so no edge shows while the camera
    // moves within a frame.
    const float margin = 1.02f;
    Engine::Transform& t = transform();
    t.localPosition = Engine::Vector3(0.0f, 0.0f, depth);
    t.localRotation = Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    t.localScale = Engine::Vector3(height * Engine::Camera::aspect() * margin, height * margin, 1.0f);
}

} // namespace Client::Game
