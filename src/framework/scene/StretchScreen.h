#pragma once

#include "framework/core/SystemBehaviour.h"

namespace Client::Framework {

/// Sizes its camera's orthographic view from the design screen height.
class StretchScreen final : public SystemBehaviour {
public:
    StretchScreen() = default;
    StretchScreen(float height, float unit)
        : screenHeight(height)
        , pixelPerUnit(unit)
    {
    }

    float screenHeight = 1136.0f;
    float pixelPerUnit = 0.01f;

    /// When created: the camera's orthographic half-height becomes
    /// screenHeight × 0.5 ÷ pixelPerUnit.
    void Awake() override;
};

} // namespace Client::Framework
