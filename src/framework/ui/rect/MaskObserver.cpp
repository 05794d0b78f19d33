#include "framework/ui/rect/MaskObserver.h"

namespace Client::Framework {

Engine::RawImage* MaskObserver::image()
{
    if (_image == nullptr) {
        _image = cachedGameObject().GetComponent<Engine::RawImage>();
    }
    return _image;
}

void MaskObserver::SetRect(const Engine::RectF& value)
{
    rect = value;
    Engine::RawImage* raw = image();
    // A zero size would make an infinite window; keep the last good one.
    if (raw == nullptr || value.width == 0.0f || value.height == 0.0f) {
        return;
    }
    const float w = 400.0f / value.width;
    const float h = 400.0f / value.height;
    raw->uvRect = Engine::RectF{0.5f - w / 2.0f - (w / 2.0f) * (value.x / 320.0f) / 2.0f,
        0.5f - h / 2.0f - (h / 2.0f) * (value.y / 320.0f) / 2.0f, w, h};
}

} // namespace Client::Framework
