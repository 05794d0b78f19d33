#pragma once

#include <limits>
#include <optional>

#include "engine/core/Math.h"

namespace Engine {

class Collider2D;
class GameObject;

/// Where a 2D ray met a collider.
struct RaycastHit2D final {
    Collider2D* collider = nullptr;
    Vector2 point{0.0f};
    Vector2 normal{0.0f};
    float distance = 0.0f;

    GameObject* gameObject() const;
};

/// Queries on the 2D colliders of the current world (triggers included).
class Physics2D final {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// The first collider (in creation order) that contains the point, or
    /// null.
    static Collider2D* OverlapPoint(const Vector2& point);
    /// The nearest collider a ray meets within `distance`; one that contains
    /// the origin is met at distance 0. Ties go to the collider made first.
    static std::optional<RaycastHit2D> Raycast(
        const Vector2& origin, const Vector2& direction, float distance = Infinity);
};

} // namespace Engine
