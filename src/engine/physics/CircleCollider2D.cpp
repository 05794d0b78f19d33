/*
 * Answers point and ray queries for a circle in world space. Both queries start from WorldCenter
 * and WorldRadius, which read the transform afresh, so nothing is cached between calls.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

Vector2 CircleCollider2D::WorldCenter() const
{
    return Vector2(_LocalToWorld2D() * Vector3(offset, 1.0f));
}

float CircleCollider2D::WorldRadius() const
{
    const Vector3 scale = transform().lossyScale();
    return std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
}

bool CircleCollider2D::OverlapPoint(const Vector2& point) const
{
    const float r = WorldRadius();
    const Vector2 m = point - WorldCenter();
    // Squared lengths avoid a square root; the small relative slack keeps points on the edge
    // inside despite float rounding.
    return glm::dot(m, m) <= r * r * (1.0f + 1e-5f);
}

std::optional<Collider2D::Hit> CircleCollider2D::Intersect(const Vector2& origin, const Vector2& direction) const
{
    const float r = WorldRadius();
    const Vector2 c = WorldCenter();
    const Vector2 m = origin - c;
    const float outside = glm::dot(m, m) - r * r;
    if (outside <= 0.0f) {
        return Hit{0.0f, -direction};
    }
    const float b = glm::dot(m, direction);
    if (b > 0.0f) {
        return std::nullopt; // outside and heading away
    }
    // With a unit direction the quadratic reduces to t = -b ± sqrt(b² - outside), and the smaller
    // root is the entry. From (-3, 0) along (1, 0) at a unit circle round the origin: outside 8, b
    // -3, discriminant 1, so t = 2 and the normal is (-1, 0).
    const float discriminant = b * b - outside;
    if (discriminant < 0.0f) {
        return std::nullopt;
    }
    const float t = -b - std::sqrt(discriminant);
    return Hit{t, glm::normalize(origin + direction * t - c)};
}

} // namespace Engine
