#include "framework/ui/rect/CanvasScalerObserver.h"

#include "engine/core/Screen.h"

namespace Client::Framework {

Engine::CanvasScaler* CanvasScalerObserver::canvasScaler()
{
    if (_canvasScaler == nullptr) {
        _canvasScaler = cachedGameObject().GetComponent<Engine::CanvasScaler>();
    }
    return _canvasScaler;
}

void CanvasScalerObserver::Awake()
{
    Apply(Engine::Screen::width(), Engine::Screen::height());
}

void CanvasScalerObserver::Apply(int screenWidth, int screenHeight)
{
    Engine::CanvasScaler* scaler = canvasScaler();
    if (scaler == nullptr || screenWidth <= 0 || scaler->referenceResolution.x <= 0.0f) {
        return;
    }
    const float referenceAspect = scaler->referenceResolution.y / scaler->referenceResolution.x;
    // The screen's proportion as a whole-number quotient: 1 from square up
    // to twice as tall, 2 from twice as tall, 0 for landscape.
    const int screenQuotient = screenHeight / screenWidth;
    scaler->matchWidthOrHeight = referenceAspect < static_cast<float>(screenQuotient) ? 0.0f : 1.0f;
}

} // namespace Client::Framework
