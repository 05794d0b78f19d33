#pragma once

#include "engine/render/Color.h"

namespace Engine {

/// One vertex of an interface triangle: a position in GUI coordinates
/// (design pixels, origin at the top left, y down), a texture coordinate
/// (0..1, v = 0 the texture's top row) and a colour that multiplies the
/// texel. Plain floats in this order, as the GL renderer uploads them.
struct UiVertex final {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    Color color = Color::White();
};

} // namespace Engine
