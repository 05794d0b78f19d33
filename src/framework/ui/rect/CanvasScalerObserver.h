#pragma once

#include "engine/ui/CanvasScaler.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Framework {

/// Chooses, when the object is created, whether the interface scales with
/// the screen's width or height: a screen relatively taller than the
/// reference resolution matches the width, otherwise the height.
class CanvasScalerObserver : public SystemBehaviour {
public:
    /// Applies the choice for the design screen.
    void Awake() override;

    /// Applies the choice for a screen of `screenWidth` × `screenHeight`
    /// pixels: the reference aspect (height ÷ width, a fraction) against the
    /// screen's height ÷ width as a whole-number quotient; a smaller
    /// reference aspect matches the width (0), otherwise the height (1).
    void Apply(int screenWidth, int screenHeight);

    /// The object's scaler, looked up once (null when there is none).
    Engine::CanvasScaler* canvasScaler();

private:
    Engine::CanvasScaler* _canvasScaler = nullptr;
};

} // namespace Client::Framework
