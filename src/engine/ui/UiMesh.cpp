/*
 * Collects the triangles of one graphic in a single vertex array, split into batches of
 * consecutive vertices that share a texture; quads become two triangles, and the texture set last
 * applies to whatever is added next.
 */
#include "engine/ui/UiMesh.h"

namespace Engine {

void UiMesh::Clear()
{
    meshVertices.clear();
    meshBatches.clear();
    currentTexture = nullptr;
}

void UiMesh::SetTexture(const Texture* texture)
{
    currentTexture = texture;
}

void UiMesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c)
{
    // Only the last batch is compared, which keeps the order of drawing: textures A, B, A give
    // three batches. Setting a texture without adding a triangle leaves no empty batch.
    if (meshBatches.empty() || meshBatches.back().texture != currentTexture) {
        meshBatches.push_back(Batch{currentTexture, meshVertices.size(), 0});
    }
    meshVertices.push_back(a);
    meshVertices.push_back(b);
    meshVertices.push_back(c);
    meshBatches.back().count += 3;
}

void UiMesh::AddQuad(const RectF& rect, const RectF& uv, const Color& color)
{
    // The negated tests also turn away NaN sizes, which a plain "<= 0" would let through.
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) {
        return;
    }
    // Local space has y up while texture rows run down: the rect's bottom
    // edge takes the window's bottom (larger v).
    const Vertex bottomLeft{{rect.x, rect.y}, {uv.x, uv.y + uv.height}, color};
    const Vertex topLeft{{rect.x, rect.y + rect.height}, {uv.x, uv.y}, color};
    const Vertex topRight{{rect.x + rect.width, rect.y + rect.height}, {uv.x + uv.width, uv.y}, color};
    const Vertex bottomRight{{rect.x + rect.width, rect.y}, {uv.x + uv.width, uv.y + uv.height}, color};
    AddTriangle(topLeft, bottomLeft, bottomRight);
    AddTriangle(topLeft, bottomRight, topRight);
}

} // namespace Engine
