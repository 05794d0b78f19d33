#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// An oriented box: `center` and `size` in the object's local space, scaled
/// by the object's world scale.
class BoxCollider final : public Collider {
public:
    Vector3 center{0.0f};
    Vector3 size{1.0f};

protected:
    Vector3 _UpdateShape(bool& rebuilt) override;

private:
    Vector3 builtHalfExtents{-1.0f};
};

} // namespace Engine
