/*
 * Projects a world position through the 3D camera onto the screen and from there into the canvas's
 * local space.
 */
#include "framework/ui/effects/UIEffectManager.h"

namespace Client::Framework {

Engine::Vector3 UIEffectManager::SpritePosition2UIPosition(const Engine::Vector3& position)
{
    Engine::Camera* camera = camera3D.Get();
    Engine::RectTransform* canvas = canvasRect.Get();
    // If either reference is unset, the result is the zero vector.
    if (!camera || !canvas) {
        return Engine::Vector3(0.0f);
    }
    const Engine::Vector3 screen = camera->WorldToScreenPoint(position);
    Engine::Vector2 local{0.0f};
    canvas->ScreenPointToLocal(Engine::Vector2(screen.x, screen.y), local);
    return Engine::Vector3(local.x, local.y, 0.0f);
}

} // namespace Client::Framework
