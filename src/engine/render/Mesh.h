#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RectF.h"

namespace Engine {

/// A triangle list in an object's local space: three vertices per triangle,
/// each with a position, a normal and a texture coordinate (0..1, v = 0 the
/// texture's top row).
///
/// Faces are wound counter-clockwise as seen from outside on a y-up,
/// left-handed screen, the winding the renderers treat as the front.
/// `revision` grows with every change so a GPU copy knows when it is stale;
/// the renderer that made the copy keeps it in `handle`.
class Mesh final {
public:
    struct Vertex final {
        Vector3 position{0.0f};
        Vector3 normal{0.0f, 0.0f, -1.0f};
        Vector2 uv{0.0f};
    };

    /// The six faces of a box, by the axis their normal points along.
    enum class Face { PositiveX = 0, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };
    static constexpr int FaceCount = 6;

    /// Base of a renderer's GPU copy of a mesh.
    class Handle {
    public:
        Handle() = default;
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        Handle(Handle&&) = delete;
        Handle& operator=(Handle&&) = delete;
        virtual ~Handle() = default;
    };

    Mesh() = default;
    /// Takes a triangle list; a trailing partial triangle is dropped.
    explicit Mesh(std::vector<Vertex> triangles);
    /// Copying gives an independent mesh with no GPU copy of its own.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(Mesh&&) noexcept = default;
    ~Mesh() = default;

    /// A box of `size` around `center`; face f shows the texture window
    /// `faceUv[f]` (texture coordinates, top-left corner and size), upright
    /// for the side faces, with its top towards +z on the top face.
    static Mesh Box(
        const Vector3& size, const std::array<RectF, FaceCount>& faceUv, const Vector3& center = Vector3(0.0f));
    /// The shared unit cube around the origin, every face showing the whole
    /// texture.
    static const std::shared_ptr<const Mesh>& UnitBox();
    /// The shared unit square in the xy plane around the origin, facing -z
    /// (towards a camera that looks along +z), showing the whole texture.
    static const std::shared_ptr<const Mesh>& UnitQuad();

    /// Replaces the triangles (a trailing partial triangle is dropped).
    void SetTriangles(std::vector<Vertex> triangles);

    const std::vector<Vertex>& vertices() const { return triangleVertices; }
    std::uint64_t revision() const { return meshRevision; }
    /// The outward direction of a box face.
    static Vector3 FaceNormal(Face face);

    /// The GPU copy, owned by whichever renderer drew this mesh last.
    mutable std::unique_ptr<Handle> handle;

private:
    std::vector<Vertex> triangleVertices;
    std::uint64_t meshRevision = 1;
};

} // namespace Engine
