#pragma once

#include "framework/collision/ColliderBase.h"

namespace Client::Framework::Collision {

/// A circle at (x, y) with a radius; placed in the tree at the first pass.
class ColliderCircle final : public ColliderBase {
public:
    ColliderCircle(float x, float y, float radius);

    float radius() const { return size.x; }
};

} // namespace Client::Framework::Collision
