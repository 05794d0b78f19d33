#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

/// A circle of `radius` around `offset`; the radius grows with the larger of
/// the object's x and y scale, so the circle stays round.
class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;

    bool OverlapPoint(const Vector2& point) const override;
    std::optional<Hit> Intersect(const Vector2& origin, const Vector2& direction) const override;

    Vector2 WorldCenter() const;
    float WorldRadius() const;
};

} // namespace Engine
