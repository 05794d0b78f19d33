#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/resources/Sprite.h"

namespace Engine {

/// Draws a sprite in the world: a quad of the sprite's world size in the
/// object's xy plane, placed by the sprite's pivot and facing -z (towards a
/// camera looking along +z), unlit and blended, tinted by `color`.
///
/// Sprites are drawn after the meshes of a camera, by sorting layer, then
/// order in the layer, then farthest first; they test depth against the
/// meshes but do not write it, so one sprite never hides another by depth.
class SpriteRenderer final : public Component {
public:
    /// Null draws nothing.
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    /// Mirror the picture (not the object) left-right or top-bottom.
    bool flipX = false;
    bool flipY = false;
    /// Lower layers are drawn first, so higher ones lie over them.
    int sortingLayer = 0;
    /// Order inside the sorting layer; higher lies over lower.
    int sortingOrder = 0;
    /// 0..31, tested against each camera's culling mask.
    int layer = 0;

    /// The unit quad's placement in the object's space: scaled to the
    /// sprite's world size and moved so the pivot lies at the origin.
    Matrix4 QuadMatrix() const;
    /// The sprite's texture window with the flips applied (a mirrored axis
    /// has a negative extent).
    RectF FlippedUvRect() const;
};

} // namespace Engine
