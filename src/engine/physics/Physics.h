#pragma once

#include <limits>
#include <optional>

#include "engine/camera/Ray.h"
#include "engine/core/Math.h"

class btCollisionWorld;

namespace Engine {

class Collider;
class GameObject;

/// Where a ray met a collider.
struct RaycastHit final {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;

    GameObject* gameObject() const;
};

/// Queries on the 3D colliders of the current world.
class Physics final {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// The nearest collider (triggers included) that a ray from `origin`
    /// along `direction` meets within `maxDistance`; a ray that starts inside
    /// a collider does not hit that collider.
    static std::optional<RaycastHit> Raycast(
        const Vector3& origin, const Vector3& direction, float maxDistance = Infinity);
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity)
    {
        return Raycast(ray.origin, ray.direction, maxDistance);
    }

    /// Brings the Bullet world up to date with the transforms; every query
    /// does it first.
    static void SyncTransforms();

    /// The Bullet collision world, for movers that sweep shapes through it.
    /// Call `SyncTransforms` before querying it directly.
    static btCollisionWorld& World();
};

} // namespace Engine
