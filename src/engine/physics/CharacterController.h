#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btCapsuleShape;
class btCollisionObject;

namespace Engine {

/// A capsule mover: collide-and-slide against the (non-trigger) colliders of
/// the current world.
///
/// The capsule stands upright on the object's position plus `center` (world
/// axes; the object's rotation and scale do not change it). It is not a
/// collider itself: rays and other movers do not see it. Each `Move` first
/// pushes the capsule out of anything that has moved into it (a wall of
/// cubes scrolling towards it pushes it back), then sweeps it along the
/// displacement, stopping `skinWidth` short of what it meets and sliding the
/// rest along the surface. The flags and the grounded state describe that
/// last move only.
class CharacterController final : public Component {
public:
    /// What the last move touched; combine with `HasFlag`.
    enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

    CharacterController();
    ~CharacterController() override;
    CharacterController(const CharacterController&) = delete;
    CharacterController& operator=(const CharacterController&) = delete;

    /// Centre of the capsule relative to the object's position.
    Vector3 center{0.0f};
    float radius = 0.5f;
    /// Full height, both caps included; never less than twice the radius.
    float height = 2.0f;
    /// The gap kept between the capsule and what it rests on or slides along.
    float skinWidth = 0.02f;
    /// Ledges up to this height are stepped onto by a sideways move; 0 never
    /// climbs anything.
    float stepOffset = 0.0f;
    /// Surfaces tilted up to this angle (degrees) count as ground.
    float slopeLimit = 45.0f;

    /// Moves by `displacement` (world units) and returns what the move met.
    CollisionFlags Move(const Vector3& displacement);

    /// The capsule stood on ground at the end of the last move.
    bool isGrounded() const { return grounded; }
    CollisionFlags collisionFlags() const { return flags; }
    /// World-space centre of the capsule.
    Vector3 WorldCenter() const;

    static bool HasFlag(CollisionFlags value, CollisionFlags flag)
    {
        return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
    }

private:
    void _RebuildShape();
    /// Pushes the capsule out of overlapping colliders; adds to `flags`.
    void _Depenetrate(Vector3& position);
    enum class SlideMode { Slide, Level, Stop };
    /// Sweeps from `position` along `motion` and returns where the capsule
    /// ended: `Slide` slides along what it meets, `Level` treats steep
    /// surfaces as upright walls, `Stop` stays at the first contact. The
    /// normal of the last surface met goes to `lastNormal` when given.
    Vector3 _Slide(Vector3 position, Vector3 motion, SlideMode mode, Vector3* lastNormal = nullptr);
    /// Whether ground lies within a small probe below `position`.
    bool _ProbeGround(const Vector3& position);
    void _AddFlagForNormal(const Vector3& normal);

    std::unique_ptr<btCapsuleShape> shape;
    std::unique_ptr<btCollisionObject> probe;
    float builtRadius = -1.0f;
    float builtHeight = -1.0f;
    CollisionFlags flags = CollisionFlags::None;
    bool grounded = false;
};

} // namespace Engine
