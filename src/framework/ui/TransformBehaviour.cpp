/*
 * Combines a scale and a mirror sign into the local scale, whichever of the two changes.
 */
#include "framework/ui/TransformBehaviour.h"

namespace Client::Framework {

void TransformBehaviour::SetScale(const Engine::Vector3& value)
{
    _scale = value;
    _Apply();
}

void TransformBehaviour::SetFlip(bool value)
{
    _flip = value ? -1.0f : 1.0f;
    _Apply();
}

void TransformBehaviour::_Apply()
{
    // `_scale` stays unmirrored: (2, 1, 1) flipped is applied as (-2, 1, 1).
    cachedTransform().localScale = Engine::Vector3(_scale.x * _flip, _scale.y, _scale.z);
}

} // namespace Client::Framework
