#pragma once

#include "engine/physics/Collision.h"

namespace Engine {

class Collider;

/// A component that hears the contacts of the watched collider on its object
/// (see `ContactEvents::Watch`). A contact with a trigger (either side) is a
/// trigger contact; any other is a collision. Each hook does nothing unless
/// overridden.
class IContactReceiver {
public:
    virtual ~IContactReceiver() = default;

    virtual void OnCollisionEnter(const Collision& /*collision*/) { }
    virtual void OnCollisionStay(const Collision& /*collision*/) { }
    virtual void OnCollisionExit(const Collision& /*collision*/) { }
    /// `other` is null at an exit caused by the other's destruction.
    virtual void OnTriggerEnter(Collider* /*other*/) { }
    virtual void OnTriggerStay(Collider* /*other*/) { }
    virtual void OnTriggerExit(Collider* /*other*/) { }
};

} // namespace Engine
