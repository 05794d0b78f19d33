#pragma once

#include <functional>

#include "engine/camera/Camera.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

namespace Client::Framework {

/// Reports touches on a 2D sprite: began, moved and ended over its collider.
class SpriteTouchEvent final : public Engine::Component {
public:
    using Callback = Engine::Callback<void()>;

    /// Null: the main camera, taken on start.
    Engine::Ref<Engine::Camera> spriteCamera;
    /// Null: the object's own 2D collider, taken on start.
    Engine::Ref<Engine::Collider2D> collision;
    Callback onTouchBegan;
    Callback onTouchMove;
    Callback onTouchEnd;

    void Start() override;
    void Update() override;
};

} // namespace Client::Framework
