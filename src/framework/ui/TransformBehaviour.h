#pragma once

#include "engine/core/Math.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Framework {

/// Scale and horizontal mirroring of a scene object; the base of every actor.
class TransformBehaviour : public SystemBehaviour {
public:
    Engine::Vector3 scale() const { return _scale; }
    /// Stores the scale and applies (x × flip, y, z) as the local scale.
    void SetScale(const Engine::Vector3& value);
    /// True when mirrored.
    bool flip() const { return _flip < 0.0f; }
    void SetFlip(bool value);

private:
    void _Apply();

    float _flip = 1.0f;
    Engine::Vector3 _scale{1.0f, 1.0f, 1.0f};
};

} // namespace Client::Framework
