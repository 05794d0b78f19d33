#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/RectF.h"
#include "engine/render/Texture.h"

namespace Engine {

/// The triangles one graphic draws, in its rect's local space (origin at the
/// pivot, y up), grouped in runs that share a texture.
class UiMesh final {
public:
    struct Vertex {
        Vector2 position{0.0f};
        /// Texture coordinates, top-left origin (as `Texture` rows run).
        Vector2 uv{0.0f};
        Color color = Color::White();
    };
    struct Batch {
        const Texture* texture = nullptr;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    UiMesh() = default;
    UiMesh(const UiMesh&) = default;
    UiMesh& operator=(const UiMesh&) = default;
    UiMesh(UiMesh&&) noexcept = default;
    UiMesh& operator=(UiMesh&&) noexcept = default;
    ~UiMesh() = default;

    /// Empties the mesh, keeping its capacity.
    void Clear();
    /// Following triangles use `texture` (null: plain white).
    void SetTexture(const Texture* texture);
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    /// An axis-aligned quad: `rect` in local space (x, y its bottom-left
    /// corner), `uv` its texture window (x, y the top-left corner).
    void AddQuad(const RectF& rect, const RectF& uv, const Color& color);

    const std::vector<Vertex>& vertices() const { return meshVertices; }
    const std::vector<Batch>& batches() const { return meshBatches; }
    bool empty() const { return meshVertices.empty(); }

private:
    std::vector<Vertex> meshVertices;
    std::vector<Batch> meshBatches;
    const Texture* currentTexture = nullptr;
};

} // namespace Engine
