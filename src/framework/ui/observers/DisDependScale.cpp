#include "framework/ui/observers/DisDependScale.h"

#include <cmath>

namespace Client::Framework {

void DisDependScale::Start()
{
    defaultScale = cachedTransform().lossyScale();
}

void DisDependScale::LateUpdate()
{
    Engine::Transform& node = cachedTransform();
    const Engine::Vector3 world = node.lossyScale();
    Engine::Vector3 local = node.localScale;
    for (int axis = 0; axis < 3; ++axis) {
        // A parent squashed to zero on an axis leaves nothing to answer.
        if (std::abs(world[axis]) > 1e-6f) {
            local[axis] = local[axis] / world[axis] * defaultScale[axis];
        }
    }
    node.localScale = local;
}

} // namespace Client::Framework
