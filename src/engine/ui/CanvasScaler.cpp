/*
 * Works out how many screen pixels one canvas unit covers, from a constant or from the ratio of
 * screen to reference size.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"

namespace Engine {

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const
{
    float factor = 1.0f;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        factor = constantScaleFactor;
    } else if (referenceResolution.x > 0.0f && referenceResolution.y > 0.0f && screenSize.x > 0.0f
        && screenSize.y > 0.0f) {
        const float byWidth = screenSize.x / referenceResolution.x;
        const float byHeight = screenSize.y / referenceResolution.y;
        switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // In log space, so that halfway between twice and half is one.
            const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            // Ratios 4 and 1 with match 0.5 give exp2(2 * 0.5 + 0 * 0.5) = 2, where a plain
            // average would give 2.5.
            factor = std::exp2(std::log2(byWidth) * (1.0f - match) + std::log2(byHeight) * match);
            break;
        }
        case ScreenMatchMode::Expand:
            // The smaller ratio leaves the canvas at least as large as the reference both ways.
            factor = std::min(byWidth, byHeight);
            break;
        case ScreenMatchMode::Shrink:
            factor = std::max(byWidth, byHeight);
            break;
        }
    }
    // Callers divide by the factor, so zero, negative or non-finite results become 1.
    return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}

float CanvasScaler::scaleFactor() const
{
    return ScaleFactorFor(Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

} // namespace Engine
