#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/RectF.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A named rectangle of a sprite sheet's texture.
///
/// Every sprite of one sheet shares the sheet's texture.
struct Sprite final {
    std::string name;
    std::shared_ptr<const Texture> texture;
    /// The rectangle in texture pixels, (x, y) its top-left corner, as the
    /// texture's rows run top to bottom.
    RectF rect;
    /// The pivot as a fraction of the rectangle, (0, 0) its bottom-left
    /// corner and (0.5, 0.5) its centre.
    Vector2 pivot{0.5f, 0.5f};
    /// Texture pixels per world unit.
    float pixelsPerUnit = 100.0f;

    /// The sprite's size in world units.
    Vector2 WorldSize() const { return Vector2(rect.width, rect.height) / pixelsPerUnit; }
    /// The rectangle in texture coordinates 0..1, (x, y) its top-left corner.
    RectF UvRect() const;
};

} // namespace Engine
