/*
 * Builds and holds triangle lists in which every three vertices form one triangle, with no index
 * buffer. The constructor and SetTriangles both cut off an incomplete last triangle, and replacing
 * the contents of an existing mesh raises its revision so that a change can be noticed. Box
 * derives each face from FaceNormal and _AxesOf, which must agree on what each face means. UnitBox
 * and UnitQuad hand out shared, immutable meshes.
 */
#include "engine/render/Mesh.h"

namespace Engine {

namespace {

/// The in-face axes of a box face: `right` and `up` as the face is seen from
/// outside, chosen so that cross(right, up) = -normal, which makes the
/// corners below counter-clockwise on a left-handed, y-up screen.
struct FaceAxes {
    Vector3 right;
    Vector3 up;
};

FaceAxes _AxesOf(Mesh::Face face)
{
    switch (face) {
    case Mesh::Face::PositiveX:
        return {{0, 0, 1}, {0, 1, 0}};
    case Mesh::Face::NegativeX:
        return {{0, 0, -1}, {0, 1, 0}};
    case Mesh::Face::PositiveY:
        return {{1, 0, 0}, {0, 0, 1}};
    case Mesh::Face::NegativeY:
        return {{1, 0, 0}, {0, 0, -1}};
    case Mesh::Face::PositiveZ:
        return {{-1, 0, 0}, {0, 1, 0}};
    case Mesh::Face::NegativeZ:
        return {{1, 0, 0}, {0, 1, 0}};
    }
    // Reached only by a value outside the enum; it gives the NegativeZ axes, matching the fallback
    // in FaceNormal.
    return {{1, 0, 0}, {0, 1, 0}};
}

// Eight vertices become six: 8 % 3 = 2 are dropped from the end.
void _DropPartial(std::vector<Mesh::Vertex>& triangles)
{
    triangles.resize(triangles.size() - triangles.size() % 3);
}

} // namespace

Mesh::Mesh(std::vector<Vertex> triangles)
    : triangleVertices(std::move(triangles))
{
    _DropPartial(triangleVertices);
}

Mesh::Mesh(const Mesh& other)
    : triangleVertices(other.triangleVertices)
    , meshRevision(other.meshRevision)
{
}

// Raises this mesh's own revision instead of taking the other's: if both stood at 3 with different
// triangles, a copied number would hide the change. Self-assignment changes nothing and so leaves
// the revision alone.
Mesh& Mesh::operator=(const Mesh& other)
{
    if (this != &other) {
        triangleVertices = other.triangleVertices;
        ++meshRevision;
    }
    return *this;
}

void Mesh::SetTriangles(std::vector<Vertex> triangles)
{
    triangleVertices = std::move(triangles);
    _DropPartial(triangleVertices);
    ++meshRevision;
}

Vector3 Mesh::FaceNormal(Face face)
{
    switch (face) {
    case Face::PositiveX:
        return {1, 0, 0};
    case Face::NegativeX:
        return {-1, 0, 0};
    case Face::PositiveY:
        return {0, 1, 0};
    case Face::NegativeY:
        return {0, -1, 0};
    case Face::PositiveZ:
        return {0, 0, 1};
    case Face::NegativeZ:
        return {0, 0, -1};
    }
    return {0, 0, -1};
}

// The face's enum value is also its index in faceUv, so reordering the enum would move the texture
// windows to other faces.
Mesh Mesh::Box(const Vector3& size, const std::array<RectF, FaceCount>& faceUv, const Vector3& center)
{
    const Vector3 half = size * 0.5f;
    std::vector<Vertex> triangles;
    triangles.reserve(FaceCount * 6);
    for (int f = 0; f < FaceCount; ++f) {
        const Face face = static_cast<Face>(f);
        const Vector3 normal = FaceNormal(face);
        const FaceAxes axes = _AxesOf(face);
        // The products work per component, so each axis picks out its own half extent. For size
        // (2, 4, 6), PositiveX has its middle 1 along x from the center, right = (0, 0, 3) and up
        // = (0, 2, 0).
        const Vector3 mid = center + normal * half;
        const Vector3 right = axes.right * half;
        const Vector3 up = axes.up * half;
        const RectF& uv = faceUv[static_cast<std::size_t>(f)];
        // Texture rows run top down, so the face's upper edge takes the
        // window's top (smaller v).
        const Vertex bottomLeft{mid - right - up, normal, {uv.x, uv.y + uv.height}};
        const Vertex bottomRight{mid + right - up, normal, {uv.x + uv.width, uv.y + uv.height}};
        const Vertex topRight{mid + right + up, normal, {uv.x + uv.width, uv.y}};
        const Vertex topLeft{mid - right + up, normal, {uv.x, uv.y}};
        // Both triangles share the bottomLeft to topRight diagonal and run the same way round;
        // swapping two corners would turn a triangle's back to the viewer.
        triangles.insert(triangles.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
    }
    return Mesh(std::move(triangles));
}

// Built on the first call and shared from then on; initialisation of a local static is thread-safe
// in C++.
const std::shared_ptr<const Mesh>& Mesh::UnitBox()
{
    static const std::shared_ptr<const Mesh> box = [] {
        std::array<RectF, FaceCount> whole{};
        whole.fill(RectF{0.0f, 0.0f, 1.0f, 1.0f});
        return std::make_shared<const Mesh>(Box(Vector3(1.0f), whole));
    }();
    return box;
}

// A one by one square in the z = 0 plane, facing -z, with the corner order and top-down v that Box
// uses.
const std::shared_ptr<const Mesh>& Mesh::UnitQuad()
{
    static const std::shared_ptr<const Mesh> quad = [] {
        const Vector3 normal{0, 0, -1};
        const Vertex bottomLeft{{-0.5f, -0.5f, 0.0f}, normal, {0.0f, 1.0f}};
        const Vertex bottomRight{{0.5f, -0.5f, 0.0f}, normal, {1.0f, 1.0f}};
        const Vertex topRight{{0.5f, 0.5f, 0.0f}, normal, {1.0f, 0.0f}};
        const Vertex topLeft{{-0.5f, 0.5f, 0.0f}, normal, {0.0f, 0.0f}};
        return std::make_shared<const Mesh>(
            std::vector<Vertex>{bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
    }();
    return quad;
}

} // namespace Engine
