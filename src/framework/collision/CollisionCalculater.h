#pragma once

#include <cmath>

#include "framework/collision/ColliderBase.h"
#include "framework/collision/CollisionResult.h"

namespace Client::Framework::Collision {

/// The narrow phase: whether two colliders meet, and how far apart the
/// first must move.
class CollisionCalculater final {
public:
    CollisionCalculater() = delete;

    /// Fills `result` for `c1` against `c2`. Only circles meet; any other
    /// pair of shapes is no hit.
    static void Calc(CollisionResult& result, const ColliderBase& c1, const ColliderBase& c2);
    /// Circles meet when the distance of their centres is at most the sum of
    /// their radii (touching is a hit with a zero push). The push moves `c1`
    /// straight away from `c2`; circles on one centre are pushed apart by a
    /// hundredth of the radii's sum, sideways by the side the previous push
    /// of `result` took.
    static void Circle2Circle(CollisionResult& result, const ColliderBase& c1, const ColliderBase& c2);
};

// Inline: the collision pass calls these once per pair, tens of thousands of
// times a frame.
inline void CollisionCalculater::Calc(CollisionResult& result, const ColliderBase& c1, const ColliderBase& c2)
{
    constexpr int circle = static_cast<int>(CollisionConfig::ShapeType::Circle);
    if (c1.shapeType == circle && c2.shapeType == circle) {
        Circle2Circle(result, c1, c2);
        return;
    }
    result.isHit = false;
}

inline void CollisionCalculater::Circle2Circle(CollisionResult& result, const ColliderBase& c1, const ColliderBase& c2)
{
    result.isHit = false;
    const float dx = c1.position.x - c2.position.x;
    const float dy = c1.position.y - c2.position.y;
    const float lengthSquared = dx * dx + dy * dy;
    const float reach = c1.size.x + c2.size.x;
    if (lengthSquared > reach * reach) {
        return;
    }
    result.isHit = true;
    if (lengthSquared != 0.0f) {
        const float length = std::sqrt(lengthSquared);
        const Engine::Vector3 normal(dx / length, dy / length, 0.0f);
        result.contactPosision = c2.position + normal * c2.size.x;
        result.pushVector = normal * (reach - length);
        return;
    }
    const float side = result.pushVector.x > 0.0f ? 1.0f : -1.0f;
    result.contactPosision = c2.position;
    result.pushVector = Engine::Vector3(reach * side * 0.01f, reach * 0.01f, 0.0f);
}

} // namespace Client::Framework::Collision
