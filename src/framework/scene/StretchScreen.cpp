/*
 * Sets the orthographic size of the camera on its own object at Awake; the defaults give 1136 ×
 * 0.5 ÷ 0.01, about 56800.
 */
#include "framework/scene/StretchScreen.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"

namespace Client::Framework {

void StretchScreen::Awake()
{
    auto* camera = gameObject().GetComponent<Engine::Camera>();
    if (!camera) {
        Engine::Log::Warning("StretchScreen on " + gameObject().name + " has no camera to size");
        return;
    }
    camera->orthographicSize = screenHeight * 0.5f / pixelPerUnit;
}

} // namespace Client::Framework
