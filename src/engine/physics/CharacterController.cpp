#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Engine {

namespace {

constexpr int MaxSlides = 4;
constexpr int MaxDepenetrationPasses = 8;
// Overlaps shallower than this are left alone: pushing out of a surface the
// capsule merely touches would make it jitter.
constexpr float PenetrationTolerance = 1e-4f;
constexpr float MinMove = 1e-6f;

btVector3 ToBt(const Vector3& v)
{
    return btVector3(v.x, v.y, v.z);
}
Vector3 FromBt(const btVector3& v)
{
    return Vector3(v.x(), v.y(), v.z());
}

bool Blocks(const btCollisionObject* object, const btCollisionObject* self)
{
    if (object == self) {
        return false;
    }
    const auto* collider = static_cast<const Collider*>(object->getUserPointer());
    return collider && !collider->isTrigger;
}

/// The nearest blocking hit of a sweep whose surface faces the motion; a
/// surface the capsule slides along or leaves does not stop it.
class SweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCallback(const btVector3& from, const btVector3& to, const btCollisionObject* self)
        : ClosestConvexResultCallback(from, to)
        , direction((to - from).normalized())
        , me(self)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return Blocks(static_cast<const btCollisionObject*>(proxy->m_clientObject), me)
            && ClosestConvexResultCallback::needsCollision(proxy);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        const btVector3 normal = normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if (normal.dot(direction) > -1e-4f) {
            return 1.0f;
        }
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    btVector3 direction;
    const btCollisionObject* me;
};

/// The deepest overlap of the capsule with a blocking collider.
class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    explicit OverlapCallback(const btCollisionObject* self)
        : me(self)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return Blocks(static_cast<const btCollisionObject*>(proxy->m_clientObject), me);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
        const btCollisionObjectWrapper* /*b*/, int, int) override
    {
        const float depth = -point.getDistance();
        if (depth > deepest) {
            deepest = depth;
            // The normal points from B to A: away from the other object when
            // the capsule is A.
            pushNormal = a->getCollisionObject() == me ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        }
        return 0.0f;
    }

    float deepest = 0.0f;
    btVector3 pushNormal{0.0f, 0.0f, 0.0f};

private:
    const btCollisionObject* me;
};

} // namespace

CharacterController::CharacterController()
    : probe(std::make_unique<btCollisionObject>())
{
}

CharacterController::~CharacterController() = default;

Vector3 CharacterController::WorldCenter() const
{
    return transform().position() + center;
}

void CharacterController::_RebuildShape()
{
    const float r = std::max(radius, 0.001f);
    const float h = std::max(height, 2.0f * r);
    if (shape && r == builtRadius && h == builtHeight) {
        return;
    }
    // Bullet's capsule takes the length of the cylinder between the caps.
    shape = std::make_unique<btCapsuleShape>(r, h - 2.0f * r);
    probe->setCollisionShape(shape.get());
    builtRadius = r;
    builtHeight = h;
}

void CharacterController::_AddFlagForNormal(const Vector3& normal)
{
    const float groundCos = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 89.0f)));
    CollisionFlags flag = CollisionFlags::Sides;
    if (normal.y >= groundCos) {
        flag = CollisionFlags::Below;
    } else if (normal.y <= -groundCos) {
        flag = CollisionFlags::Above;
    }
    flags = static_cast<CollisionFlags>(static_cast<int>(flags) | static_cast<int>(flag));
}

void CharacterController::_Depenetrate(Vector3& position)
{
    btCollisionWorld& world = Physics::World();
    for (int pass = 0; pass < MaxDepenetrationPasses; ++pass) {
        probe->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
        OverlapCallback overlap(probe.get());
        world.contactTest(probe.get(), overlap);
        if (overlap.deepest <= PenetrationTolerance || overlap.pushNormal.length2() < 1e-12f) {
            return;
        }
        const Vector3 normal = glm::normalize(FromBt(overlap.pushNormal));
        // Out of the overlap and a skin further, so the next sweep starts
        // clear of the surface.
        position += normal * (overlap.deepest + skinWidth);
        _AddFlagForNormal(normal);
    }
}

Vector3 CharacterController::_Slide(Vector3 position, Vector3 motion, SlideMode mode, Vector3* lastNormal)
{
    const float groundCos = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 89.0f)));
    btCollisionWorld& world = Physics::World();
    for (int i = 0; i < MaxSlides; ++i) {
        const float length = glm::length(motion);
        if (length < MinMove) {
            break;
        }
        const btVector3 from = ToBt(position);
        const btVector3 to = ToBt(position + motion);
        SweepCallback sweep(from, to, probe.get());
        world.convexSweepTest(shape.get(), btTransform(btQuaternion::getIdentity(), from),
            btTransform(btQuaternion::getIdentity(), to), sweep);
        if (!sweep.hasHit()) {
            position += motion;
            break;
        }
        const Vector3 normal = glm::normalize(FromBt(sweep.m_hitNormalWorld));
        _AddFlagForNormal(normal);
        if (lastNormal) {
            *lastNormal = normal;
        }
        const Vector3 direction = motion / length;
        // Stop a skin short of the surface, measured along its normal.
        const float approach = -glm::dot(direction, normal);
        const float travel = std::max(0.0f, sweep.m_closestHitFraction * length - skinWidth / approach);
        position += direction * travel;
        if (mode == SlideMode::Stop) {
            break;
        }
        Vector3 slideNormal = normal;
        if (mode == SlideMode::Level && normal.y < groundCos) {
            // A steep surface met sideways acts as an upright wall: sliding
            // up its slant would let the capsule creep onto ledges it cannot
            // step onto.
            const Vector3 flat(normal.x, 0.0f, normal.z);
            if (glm::length(flat) < MinMove) {
                break;
            }
            slideNormal = glm::normalize(flat);
        }
        Vector3 remaining = direction * (length - travel);
        remaining -= slideNormal * glm::dot(remaining, slideNormal);
        motion = remaining;
    }
    return position;
}

bool CharacterController::_ProbeGround(const Vector3& position)
{
    const btVector3 from = ToBt(position);
    const btVector3 to = ToBt(position - Vector3(0.0f, 2.0f * skinWidth + 1e-3f, 0.0f));
    SweepCallback sweep(from, to, probe.get());
    Physics::World().convexSweepTest(shape.get(), btTransform(btQuaternion::getIdentity(), from),
        btTransform(btQuaternion::getIdentity(), to), sweep);
    if (!sweep.hasHit()) {
        return false;
    }
    const Vector3 normal = glm::normalize(FromBt(sweep.m_hitNormalWorld));
    return normal.y >= std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 89.0f)));
}

CharacterController::CollisionFlags CharacterController::Move(const Vector3& displacement)
{
    flags = CollisionFlags::None;
    _RebuildShape();
    Physics::SyncTransforms();

    const Vector3 start = WorldCenter();
    Vector3 position = start;
    _Depenetrate(position);

    const Vector3 horizontal(displacement.x, 0.0f, displacement.z);
    const Vector3 vertical(0.0f, displacement.y, 0.0f);
    bool stepped = false;
    if (stepOffset > 0.0f && glm::length(horizontal) > MinMove) {
        // Up by the step, across, then back down by the step (plus the
        // vertical part of the move). Coming down, the capsule settles where
        // it first touches; when that is no ground (the edge of a ledge too
        // high for the step) the step is undone and the plain move below
        // runs instead, so no ledge is climbed a step at a time.
        const CollisionFlags before = flags;
        Vector3 trial = _Slide(position, Vector3(0.0f, stepOffset, 0.0f), SlideMode::Slide);
        flags = before;
        trial = _Slide(trial, horizontal, SlideMode::Level);
        Vector3 landing(0.0f);
        trial = _Slide(trial, vertical - Vector3(0.0f, stepOffset, 0.0f), SlideMode::Stop, &landing);
        // Where the bottom cap touches what it settled on, against the
        // highest point the step may reach.
        const float halfCylinder = 0.5f * builtHeight - builtRadius;
        const float contactY = trial.y - halfCylinder - builtRadius * landing.y;
        const float stepTop = position.y - 0.5f * builtHeight + stepOffset + skinWidth;
        if (trial.y <= position.y + 1e-4f || contactY <= stepTop) {
            position = trial;
            stepped = true;
        } else {
            flags = before;
        }
    }
    if (!stepped) {
        position = _Slide(position, horizontal, SlideMode::Level);
        position = _Slide(position, vertical, SlideMode::Slide);
    }

    if (!HasFlag(flags, CollisionFlags::Below) && displacement.y <= 0.0f && _ProbeGround(position)) {
        // Resting on ground within the skin: standing still keeps a
        // grounded capsule grounded.
        flags = static_cast<CollisionFlags>(static_cast<int>(flags) | static_cast<int>(CollisionFlags::Below));
    }
    grounded = HasFlag(flags, CollisionFlags::Below);
    transform().SetPosition(transform().position() + (position - start));
    return flags;
}

} // namespace Engine
