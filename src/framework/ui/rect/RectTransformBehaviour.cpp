/*
 * Reads and writes an interface element's rect through one accessor that finds the rect, or adds
 * it, on first use. Position and size go straight to the rect. Scale and mirroring are kept in
 * fields and multiplied together on each change, so either can be set without losing the other.
 */
#include "framework/ui/rect/RectTransformBehaviour.h"

namespace Client::Framework {

Engine::RectTransform& RectTransformBehaviour::rectTransform()
{
    if (_rectTransform == nullptr) {
        _rectTransform = cachedGameObject().GetComponent<Engine::RectTransform>();
        if (_rectTransform == nullptr) {
            _rectTransform = &cachedGameObject().AddComponent<Engine::RectTransform>();
        }
    }
    return *_rectTransform;
}

Engine::Vector2 RectTransformBehaviour::position()
{
    return rectTransform().anchoredPosition;
}

void RectTransformBehaviour::SetPosition(const Engine::Vector2& value)
{
    rectTransform().anchoredPosition = value;
}

Engine::Vector2 RectTransformBehaviour::size()
{
    return rectTransform().sizeDelta;
}

void RectTransformBehaviour::SetSize(const Engine::Vector2& value)
{
    rectTransform().sizeDelta = value;
}

void RectTransformBehaviour::SetScale(const Engine::Vector3& value)
{
    _scale = value;
    _Apply();
}

void RectTransformBehaviour::SetFlip(bool value)
{
    // Kept as a sign on x: with scale (2, 3, 1) and the flip on, _Apply writes (-2, 3, 1).
    _flip = value ? -1.0f : 1.0f;
    _Apply();
}

void RectTransformBehaviour::_Apply()
{
    // The rect's local scale is its transform's.
    rectTransform().transform().localScale = Engine::Vector3(_scale.x * _flip, _scale.y, _scale.z);
}

} // namespace Client::Framework
