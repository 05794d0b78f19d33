#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/IContactReceiver.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Framework::Collision {

/// Hands the physics contacts of its object's collider to six assignable
/// actions. Each does nothing until assigned.
class CollisionObserver final : public SystemBehaviour, public Engine::IContactReceiver {
public:
    using CollisionAction = Engine::Callback<void(const Engine::Collision&)>;
    /// The other collider, null at an exit caused by its destruction.
    using TriggerAction = Engine::Callback<void(Engine::Collider*)>;

    CollisionAction onCollisionEnter;
    CollisionAction onCollisionStay;
    CollisionAction onCollisionExit;
    TriggerAction onTriggerEnter;
    TriggerAction onTriggerStay;
    TriggerAction onTriggerExit;

    /// Caches the object's collider and asks for its contacts; the first
    /// frame does it when nobody did before.
    void Initialize() override;
    void Start() override;
    void OnDestroy() override;

    /// The object's collider, or null when it has none.
    Engine::Collider* cachedCollider() const { return collider.Get(); }

    void OnCollisionEnter(const Engine::Collision& collision) override { onCollisionEnter(collision); }
    void OnCollisionStay(const Engine::Collision& collision) override { onCollisionStay(collision); }
    void OnCollisionExit(const Engine::Collision& collision) override { onCollisionExit(collision); }
    void OnTriggerEnter(Engine::Collider* other) override { onTriggerEnter(other); }
    void OnTriggerStay(Engine::Collider* other) override { onTriggerStay(other); }
    void OnTriggerExit(Engine::Collider* other) override { onTriggerExit(other); }

private:
    Engine::Ref<Engine::Collider> collider;
    bool initialized = false;
};

} // namespace Client::Framework::Collision
