/*
 * Reaches the other object through the collider's handle, so a destroyed collider gives null.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Engine {

GameObject* Collision::gameObject() const
{
    Collider* other = collider.Get();
    return other ? &other->gameObject() : nullptr;
}

} // namespace Engine
