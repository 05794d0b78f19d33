/*
 * Answers point and ray queries by testing the colliders in Colliders2D::All() one by one,
 * skipping those that are not queryable. Nothing is cached between calls, so the cost grows with
 * the number of colliders.
 */
#include "engine/physics/Physics2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Colliders2D.h"

namespace Engine {

GameObject* RaycastHit2D::gameObject() const
{
    return collider ? &collider->gameObject() : nullptr;
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point)
{
    for (Collider2D* collider : Colliders2D::All()) {
        if (collider->IsQueryable() && collider->OverlapPoint(point)) {
            return collider;
        }
    }
    return nullptr;
}

std::optional<RaycastHit2D> Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance)
{
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is refused too, and a near-zero direction never
    // reaches the division. With direction (3, 4) the unit is (0.6, 0.8), so a hit at distance 10
    // lies at origin + (6, 8).
    if (!(length > 1e-8f) || !(distance >= 0.0f)) {
        return std::nullopt;
    }
    const Vector2 unit = direction / length;
    std::optional<RaycastHit2D> best;
    for (Collider2D* collider : Colliders2D::All()) {
        if (!collider->IsQueryable()) {
            continue;
        }
        const auto hit = collider->Intersect(origin, unit);
        if (hit && hit->distance <= distance && (!best || hit->distance < best->distance)) {
            best = RaycastHit2D{collider, origin + unit * hit->distance, hit->normal, hit->distance};
        }
    }
    return best;
}

} // namespace Engine
