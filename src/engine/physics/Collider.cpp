/*
 * Ties a Bullet collision object to its component and keeps it registered with the physics world
 * from Awake until destruction.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Collider::Collider()
    : object(std::make_unique<btCollisionObject>())
{
    object->setUserPointer(this);
}

Collider::~Collider()
{
    if (registered && PhysicsWorld::Alive()) {
        PhysicsWorld::Instance().Unregister(*this);
    }
}

void Collider::Awake()
{
    PhysicsWorld::Instance().Register(*this);
    registered = true;
}

void Collider::_SetShape(std::unique_ptr<btCollisionShape> newShape)
{
    // The Bullet object holds a bare pointer, so it must take the new shape before the assignment
    // frees the old one.
    object->setCollisionShape(newShape.get());
    shape = std::move(newShape);
}

} // namespace Engine
