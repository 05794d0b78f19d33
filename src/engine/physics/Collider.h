#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btCollisionObject;
class btCollisionShape;

namespace Engine {

/// Base of the 3D colliders kept in the physics world.
///
/// A collider follows its object's transform: the world copies the pose (and
/// the shape's scaled size) before every query, so moving an object never
/// needs a call of its own. Colliders of switched-off objects, disabled
/// colliders and colliders of a world that is not current take part in no
/// query.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;

    /// Triggers report contacts but do not block movers; ray casts see them.
    bool isTrigger = false;

    /// Registers the collider with the physics world; a subclass that needs
    /// an Awake of its own calls this one first.
    void Awake() override;

    /// The Bullet object of this collider (its user pointer is the collider).
    btCollisionObject& collisionObject() const { return *object; }

protected:
    /// Brings the shape up to date with the transform's scale and returns the
    /// shape's centre in the object's local space. Returns true in `rebuilt`
    /// when the shape object was replaced.
    virtual Vector3 _UpdateShape(bool& rebuilt) = 0;
    void _SetShape(std::unique_ptr<btCollisionShape> newShape);

private:
    friend class PhysicsWorld;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    bool registered = false;
};

} // namespace Engine
