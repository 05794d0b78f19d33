/*
 * Registers the collider found on the observer's own object with ContactEvents at set-up, and
 * withdraws that same cached collider when the observer is destroyed.
 */
#include "framework/collision/CollisionObserver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/ContactEvents.h"

namespace Client::Framework::Collision {

void CollisionObserver::Initialize()
{
    // Set even when no collider turns up, so Start does not repeat the warning.
    initialized = true;
    collider = gameObject().GetComponent<Engine::Collider>();
    if (Engine::Collider* own = collider.Get()) {
        Engine::ContactEvents::Watch(*own);
    } else {
        Engine::Log::Warning("CollisionObserver: " + gameObject().name + " has no collider to observe");
    }
}

void CollisionObserver::Start()
{
    if (!initialized) {
        Initialize();
    }
}

void CollisionObserver::OnDestroy()
{
    if (Engine::Collider* own = collider.Get()) {
        Engine::ContactEvents::Unwatch(*own);
    }
}

} // namespace Client::Framework::Collision
