#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

/// Base of the 2D colliders: shapes in the x-y plane of the object's local
/// space, placed by its world transform with z ignored.
///
/// Colliders of switched-off objects, disabled colliders and colliders of a
/// world that is not current take part in no query.
class Collider2D : public Component {
public:
    Collider2D() = default;
    ~Collider2D() override;
    Collider2D(const Collider2D&) = delete;
    Collider2D& operator=(const Collider2D&) = delete;

    /// The shape's centre in the object's local x-y plane.
    Vector2 offset{0.0f};
    bool isTrigger = false;

    /// Registers the collider for the 2D queries; a subclass that needs an
    /// Awake of its own calls this one first.
    void Awake() override;

    /// Whether the world point lies inside the shape (edges included).
    virtual bool OverlapPoint(const Vector2& point) const = 0;

    struct Hit {
        float distance = 0.0f;
        Vector2 normal{0.0f};
    };
    /// Where a ray from `origin` along the unit `direction` enters the shape;
    /// a ray that starts inside hits at distance 0 with the normal facing
    /// back along the ray.
    virtual std::optional<Hit> Intersect(const Vector2& origin, const Vector2& direction) const = 0;

    /// Whether queries see this collider now.
    bool IsQueryable() const;

protected:
    /// The object's 2D placement: x-y part of its world matrix.
    glm::mat3 _LocalToWorld2D() const;

private:
    bool registered = false;
};

} // namespace Engine
