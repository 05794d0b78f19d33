#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace Engine {

/// The scene's directional light: it shines along its transform's forward
/// direction, adds `ambientColor` everywhere, and sets the fog every camera
/// fades distant lit surfaces into (towards the camera's background colour).
/// The first enabled one of the world is used; without one the scene pass
/// uses a light from above and behind the default camera.
class SceneLight final : public Component {
public:
    Color color{0.72f, 0.72f, 0.70f, 1.0f};
    Color ambientColor{0.42f, 0.42f, 0.46f, 1.0f};
    bool fog = true;
    /// Distances in front of the camera where fog starts and where it hides
    /// everything.
    float fogStart = 14.0f;
    float fogEnd = 40.0f;
};

} // namespace Engine
