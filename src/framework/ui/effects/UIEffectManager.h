#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SceneSingleton.h"

namespace Client::Framework {

/// Converts world positions into positions on the interface layer.
class UIEffectManager final : public SceneSingleton<UIEffectManager> {
public:
    enum class Effect { Point = 0, Combo = 1 };

    Engine::Ref<Engine::Camera> camera3D;
    Engine::Ref<Engine::RectTransform> canvasRect;

    void Initialize() override { }
    /// The world position as a local point of `canvasRect`, z = 0.
    Engine::Vector3 SpritePosition2UIPosition(const Engine::Vector3& position);
};

} // namespace Client::Framework
