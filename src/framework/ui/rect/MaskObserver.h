#pragma once

#include "engine/render/RectF.h"
#include "engine/ui/RawImage.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Framework {

/// A spotlight mask: a raw image whose texture window is moved and sized so
/// that the hole of the mask texture frames a given rectangle.
class MaskObserver : public SystemBehaviour {
public:
    /// The rectangle last set (x, y its position in canvas units from the
    /// centre, width and height its size).
    Engine::RectF rect;

    /// With W = 400 / rect.width and H = 400 / rect.height the window becomes
    /// (0.5 − W/2 − (W/2)(rect.x / 320)/2, 0.5 − H/2 − (H/2)(rect.y / 320)/2,
    /// W, H). A zero width or height leaves the window as it was.
    void SetRect(const Engine::RectF& value);

    /// The object's raw image, looked up once (null when there is none).
    Engine::RawImage* image();

private:
    Engine::RawImage* _image = nullptr;
};

} // namespace Client::Framework
