#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace Engine {

namespace {
// A plain flag outlives the world's own destruction at exit, so colliders
// destroyed later (objects of a static world) can still ask for it.
bool physicsAlive = false;

std::unique_ptr<btBroadphaseInterface> _MakeBroadphase()
{
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    // Nothing here steps a simulation: every use of the world is a query
    // (sweeps, rays, contact tests), and those walk the broadphase trees, not
    // its pair cache. Deferring the pair search, which only a simulation step
    // would run, spares every moved collider a tree-against-tree pass.
    broadphase->m_deferedcollide = true;
    // A moved collider's tree leaf is stretched ahead along its move by half
    // its size, so things that move steadily (a scrolling road moves every
    // cube every frame) re-seat their leaf every few frames, not every one.
    broadphase->setVelocityPrediction(1.0f);
    return broadphase;
}
} // namespace

PhysicsWorld::PhysicsWorld()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>())
    , dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get()))
    , broadphase(_MakeBroadphase())
    , collisionWorld(std::make_unique<btCollisionWorld>(dispatcher.get(), broadphase.get(), configuration.get()))
{
    physicsAlive = true;
}

PhysicsWorld::~PhysicsWorld()
{
    for (Collider* collider : colliders) {
        if (collider->inWorld) {
            collisionWorld->removeCollisionObject(collider->object.get());
            collider->inWorld = false;
        }
        collider->registered = false;
    }
    physicsAlive = false;
}

PhysicsWorld& PhysicsWorld::Instance()
{
    static PhysicsWorld instance;
    return instance;
}

bool PhysicsWorld::Alive()
{
    return physicsAlive;
}

void PhysicsWorld::Register(Collider& collider)
{
    if (std::find(colliders.begin(), colliders.end(), &collider) == colliders.end()) {
        colliders.push_back(&collider);
    }
}

void PhysicsWorld::Unregister(Collider& collider)
{
    if (collider.inWorld) {
        collisionWorld->removeCollisionObject(collider.object.get());
        collider.inWorld = false;
    }
    colliders.erase(std::remove(colliders.begin(), colliders.end(), &collider), colliders.end());
}

void PhysicsWorld::SyncTransforms()
{
    World* current = World::HasCurrent() ? &World::Current() : nullptr;
    for (Collider* collider : colliders) {
        GameObject& owner = collider->gameObject();
        const bool wanted
            = current == &owner.world() && collider->enabled && owner.activeInHierarchy() && !owner.destroyRequested();
        if (!wanted) {
            if (collider->inWorld) {
                collisionWorld->removeCollisionObject(collider->object.get());
                collider->inWorld = false;
            }
            continue;
        }
        bool rebuilt = false;
        const Vector3 localCenter = collider->_UpdateShape(rebuilt);
        if (rebuilt && collider->inWorld) {
            // The broadphase keeps the old shape's proxy; re-adding makes a
            // fresh one for the new shape.
            collisionWorld->removeCollisionObject(collider->object.get());
            collider->inWorld = false;
        }
        const Transform& t = owner.transform();
        const Vector3 p = t.TransformPoint(localCenter);
        const Quaternion q = t.rotation();
        const btTransform pose(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z));
        // Most queries of a frame find the world as the last one left it.
        if (collider->inWorld && collider->object->getWorldTransform() == pose) {
            continue;
        }
        collider->object->setWorldTransform(pose);
        if (!collider->inWorld) {
            collisionWorld->addCollisionObject(collider->object.get());
            collider->inWorld = true;
        } else {
            collisionWorld->updateSingleAabb(collider->object.get());
        }
    }
}

} // namespace Engine
