#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Collider;
class GameObject;

/// What one collider of a contact hears of the other.
struct Collision final {
    /// The other collider; null at an exit caused by its destruction.
    Ref<Collider> collider;
    /// The deepest point of the contact, on the other collider (world space).
    Vector3 point{0.0f};
    /// Points from the other collider towards this one.
    Vector3 normal{0.0f};
    /// How far the two overlap (0 when they only touch).
    float depth = 0.0f;

    /// The other collider's object, or null once it is gone.
    GameObject* gameObject() const;
};

} // namespace Engine
