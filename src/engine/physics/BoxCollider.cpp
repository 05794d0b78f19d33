#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/Transform.h"

namespace Engine {

Vector3 BoxCollider::_UpdateShape(bool& rebuilt)
{
    const Vector3 half = glm::abs(size * transform().lossyScale()) * 0.5f;
    rebuilt = false;
    if (glm::any(glm::greaterThan(glm::abs(half - builtHalfExtents), Vector3(1e-6f)))) {
        auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
        // Bullet rounds the box's edges by its margin; a margin larger than
        // the box itself would turn a thin box inside out.
        box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
        _SetShape(std::move(box));
        builtHalfExtents = half;
        rebuilt = true;
    }
    return center;
}

} // namespace Engine
