/*
 * Flags moves for the manager's next pass and takes a dying collider out of its manager.
 */
#include "framework/collision/ColliderBase.h"

#include "framework/collision/CollisionManager.h"

namespace Client::Framework::Collision {

ColliderBase::ColliderBase()
    : treeList(this)
{
}

ColliderBase::~ColliderBase()
{
    // treeList is still alive in this body, so the manager can unlink it.
    if (owner != nullptr) {
        owner->RemoveCollider(*this);
    }
}

void ColliderBase::SetPosition(const Engine::Vector3& v)
{
    if (v != position) {
        updatePosition = true;
    }
    position = v;
}

} // namespace Client::Framework::Collision
