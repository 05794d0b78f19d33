#pragma once

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Framework {

/// Position, size, scale and horizontal mirroring of an interface rectangle;
/// the base of interface images and dialogs.
class RectTransformBehaviour : public SystemBehaviour {
public:
    /// The element's rect, looked up once (added when the object has none).
    Engine::RectTransform& rectTransform();

    /// The rect's anchored position.
    Engine::Vector2 position();
    void SetPosition(const Engine::Vector2& value);
    /// The rect's size delta.
    Engine::Vector2 size();
    void SetSize(const Engine::Vector2& value);

    Engine::Vector3 scale() const { return _scale; }
    /// Stores the scale and applies (x × flip, y, z) as the local scale.
    void SetScale(const Engine::Vector3& value);
    /// True when mirrored.
    bool flip() const { return _flip < 0.0f; }
    void SetFlip(bool value);

private:
    void _Apply();

    Engine::RectTransform* _rectTransform = nullptr;
    float _flip = 1.0f;
    Engine::Vector3 _scale{1.0f, 1.0f, 1.0f};
};

} // namespace Client::Framework
