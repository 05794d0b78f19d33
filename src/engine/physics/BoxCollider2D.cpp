/*
 * Tests a point or a ray against a turned and scaled rectangle by carrying the query into local
 * space, where the box is axis-aligned around its offset. A transform squashed to almost no area
 * has no usable inverse, so both queries then report nothing. The matrix is fetched anew on each
 * call and no result is kept.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>
#include <limits>

namespace Engine {

namespace {
// Slack in local units, so its world size grows with the scale: 1e-5 becomes 1e-4 on an object
// scaled by 10.
constexpr float Epsilon = 1e-5f;
}

bool BoxCollider2D::OverlapPoint(const Vector2& point) const
{
    const glm::mat3 toWorld = _LocalToWorld2D();
    if (std::abs(glm::determinant(toWorld)) < 1e-12f) {
        return false;
    }
    const Vector2 local = Vector2(glm::inverse(toWorld) * Vector3(point, 1.0f)) - offset;
    const Vector2 half = glm::abs(size) * 0.5f;
    return std::abs(local.x) <= half.x + Epsilon && std::abs(local.y) <= half.y + Epsilon;
}

// Clips the ray against the two pairs of sides and keeps the latest entry and earliest exit. With
// an untransformed 2 by 2 box at the origin, a ray from (-3, 0) along (1, 0) enters at 2, leaves
// at 4 and returns distance 2 with normal (-1, 0).
std::optional<Collider2D::Hit> BoxCollider2D::Intersect(const Vector2& origin, const Vector2& direction) const
{
    const glm::mat3 toWorld = _LocalToWorld2D();
    if (std::abs(glm::determinant(toWorld)) < 1e-12f) {
        return std::nullopt;
    }
    const glm::mat3 toLocal = glm::inverse(toWorld);
    // An affine map keeps the ray's parameter, so t found in local space is
    // the distance along the unit world direction.
    const Vector2 o = Vector2(toLocal * Vector3(origin, 1.0f)) - offset;
    const Vector2 d = Vector2(toLocal * Vector3(direction, 0.0f));
    const Vector2 half = glm::abs(size) * 0.5f;

    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    bool inside = true;
    for (int axis = 0; axis < 2; ++axis) {
        const bool within = std::abs(o[axis]) <= half[axis] + Epsilon;
        inside = inside && within;
        // Parallel to this pair of sides: dividing would blow up, and the ray either stays between
        // them throughout or misses.
        if (std::abs(d[axis]) < 1e-12f) {
            if (!within) {
                return std::nullopt;
            }
            continue;
        }
        float t1 = (-half[axis] - o[axis]) / d[axis];
        float t2 = (half[axis] - o[axis]) / d[axis];
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        if (t1 > enter) {
            enter = t1;
            enterAxis = axis;
        }
        leave = std::min(leave, t2);
    }
    if (inside) {
        return Hit{0.0f, -direction};
    }
    // Entering after leaving means the ray passes a corner; a negative entry means the box lies
    // behind the origin.
    if (enterAxis < 0 || enter > leave || enter < 0.0f) {
        return std::nullopt;
    }
    Vector2 localNormal(0.0f);
    localNormal[enterAxis] = d[enterAxis] > 0.0f ? -1.0f : 1.0f;
    // Normals go through the inverse transpose so that a stretched box keeps
    // them perpendicular to its faces.
    const glm::mat2 linear{Vector2(toWorld[0]), Vector2(toWorld[1])};
    const Vector2 normal = glm::normalize(glm::transpose(glm::inverse(linear)) * localNormal);
    return Hit{enter, normal};
}

} // namespace Engine
