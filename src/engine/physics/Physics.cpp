/*
 * Casts rays through the Bullet world and reports the nearest hit in world units. Raycast syncs
 * the transforms, shortens the ray to what the colliders can span, runs the Bullet test and turns
 * the resulting fraction back into a distance. Bad input, an empty world and a miss all give an
 * empty result.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

GameObject* RaycastHit::gameObject() const
{
    return collider ? &collider->gameObject() : nullptr;
}

void Physics::SyncTransforms()
{
    PhysicsWorld::Instance().SyncTransforms();
}

btCollisionWorld& Physics::World()
{
    return PhysicsWorld::Instance().world();
}

namespace {

/// How far a ray from `origin` can go before it has left every collider's
/// bounds. Bullet works on the fraction of the segment, in floats, so an
/// "infinite" ray is cut to this length to keep the hit distance exact.
float _ReachOfColliders(btCollisionWorld& world, const btVector3& origin)
{
    const auto& objects = world.getCollisionObjectArray();
    if (objects.size() == 0) {
        // Zero reach makes Raycast return without a hit, and keeps the inverted starting bounds
        // below from being used.
        return 0.0f;
    }
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    btVector3 high(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT);
    for (int i = 0; i < objects.size(); ++i) {
        btVector3 objectLow;
        btVector3 objectHigh;
        objects[i]->getCollisionShape()->getAabb(objects[i]->getWorldTransform(), objectLow, objectHigh);
        low.setMin(objectLow);
        high.setMax(objectHigh);
    }
    const btVector3 centre = (low + high) * 0.5f;
    // Distance to the centre of the joint box, plus half its diagonal, plus a margin of 1. For a 2
    // by 4 by 4 box (diagonal 6) seen from 10 away this gives 10 + 3 + 1 = 14.
    return (origin - centre).length() + (high - low).length() * 0.5f + 1.0f;
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance)
{
    const float length = glm::length(direction);
    // The negated comparisons also reject NaN, while an infinite maxDistance passes and is cut to
    // the reach below.
    if (!(length > 1e-8f) || !(maxDistance > 0.0f) || std::isnan(maxDistance)) {
        return std::nullopt;
    }
    // Must come before the reach is measured, as that reads the colliders' Bullet poses and
    // shapes.
    SyncTransforms();
    btCollisionWorld& world = World();
    const Vector3 unit = direction / length;
    const btVector3 from(origin.x, origin.y, origin.z);
    const float reach = std::min(maxDistance, _ReachOfColliders(world, from));
    if (!(reach > 0.0f)) {
        return std::nullopt;
    }
    const btVector3 to = from + btVector3(unit.x, unit.y, unit.z) * reach;
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    world.rayTest(from, to, result);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    RaycastHit hit;
    hit.collider = static_cast<Collider*>(result.m_collisionObject->getUserPointer());
    // The fraction is relative to the shortened segment: 0.25 of a reach of 14 is 3.5 units.
    hit.distance = result.m_closestHitFraction * reach;
    hit.point = origin + unit * hit.distance;
    // A zero normal cannot be normalized, so the hit then faces back along the ray.
    const btVector3 n = result.m_hitNormalWorld.length2() > 0.0f ? result.m_hitNormalWorld.normalized()
                                                                 : btVector3(-unit.x, -unit.y, -unit.z);
    hit.normal = Vector3(n.x(), n.y(), n.z());
    return hit;
}

} // namespace Engine
