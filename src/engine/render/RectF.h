#pragma once

namespace Engine {

/// An axis-aligned rectangle: the corner at (x, y) and its size.
///
/// Which corner (x, y) names depends on the space it lives in; GUI rects
/// use the top-left corner with y growing downwards.
struct RectF final {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend constexpr bool operator==(const RectF&, const RectF&) = default;
};

} // namespace Engine
