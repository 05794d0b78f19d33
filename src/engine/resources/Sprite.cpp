/*
 * Converts a sprite's pixel rectangle to texture fractions: x 64 in a 256-pixel-wide texture gives
 * 0.25. Without a usable texture, a default RectF comes back.
 */
#include "engine/resources/Sprite.h"

namespace Engine {

RectF Sprite::UvRect() const
{
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        return {};
    }
    const auto w = static_cast<float>(texture->width());
    const auto h = static_cast<float>(texture->height());
    return RectF{rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

} // namespace Engine
