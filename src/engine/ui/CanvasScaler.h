#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

/// How the canvas on the same object scales to the screen.
///
/// With `ScaleWithScreenSize` the canvas keeps the reference resolution's
/// proportions on any screen: the scale factor is the screen-to-reference
/// ratio of the width, of the height, or in between (logarithmically) by
/// `matchWidthOrHeight` (0 width, 1 height).
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{640.0f, 1136.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    /// The factor of `ConstantPixelSize`.
    float constantScaleFactor = 1.0f;

    /// The factor for a screen of `screenSize` design pixels (never 0).
    float ScaleFactorFor(Vector2 screenSize) const;
    /// The factor for the design screen.
    float scaleFactor() const;
};

} // namespace Engine
