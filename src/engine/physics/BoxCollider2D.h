#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

/// A rectangle of `size` around `offset`, turned and scaled with the object.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1.0f};

    bool OverlapPoint(const Vector2& point) const override;
    std::optional<Hit> Intersect(const Vector2& origin, const Vector2& direction) const override;
};

} // namespace Engine
