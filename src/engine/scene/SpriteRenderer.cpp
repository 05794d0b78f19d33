/*
 * Computes a sprite quad's local matrix and texture window.
 */
#include "engine/scene/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Matrix4 SpriteRenderer::QuadMatrix() const
{
    if (!sprite) {
        return Matrix4(1.0f);
    }
    const Vector2 size = sprite->WorldSize();
    // The unit quad spans -0.5..0.5; the pivot is a fraction from the
    // bottom-left corner.
    const Vector2 offset = (Vector2(0.5f) - sprite->pivot) * size;
    // Scaling applies first: size (2, 4) with pivot (0.5, 0) then moves the quad up 2, resting its
    // bottom edge on the origin.
    return glm::scale(glm::translate(Matrix4(1.0f), Vector3(offset, 0.0f)), Vector3(size, 1.0f));
}

RectF SpriteRenderer::FlippedUvRect() const
{
    if (!sprite) {
        return RectF{0.0f, 0.0f, 1.0f, 1.0f};
    }
    RectF uv = sprite->UvRect();
    // A window of x 0.25, width 0.5 becomes x 0.75, width -0.5: the same texels, read backwards.
    if (flipX) {
        uv.x += uv.width;
        uv.width = -uv.width;
    }
    if (flipY) {
        uv.y += uv.height;
        uv.height = -uv.height;
    }
    return uv;
}

} // namespace Engine
