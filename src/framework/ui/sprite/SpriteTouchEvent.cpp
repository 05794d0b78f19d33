/*
 * Turns the first touch into callbacks on a sprite. Start fills in a missing camera and collider;
 * Update then maps the touch from screen to world, tests it against the 2D colliders and calls the
 * callback for its phase. A touch that ends away from the collider reports no end.
 */
#include "framework/ui/sprite/SpriteTouchEvent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "framework/core/input/InputManager.h"

namespace Client::Framework {

void SpriteTouchEvent::Start()
{
    if (!spriteCamera) {
        spriteCamera = Engine::Camera::main();
    }
    if (!collision) {
        collision = gameObject().GetComponent<Engine::Collider2D>();
    }
}

void SpriteTouchEvent::Update()
{
    Engine::Camera* camera = spriteCamera.Get();
    if (!camera || !collision) {
        return;
    }
    InputManager& input = InputManager::Instance();
    if (input.touchCount() < 1) {
        return;
    }
    const Engine::Vector2 screen = input.GetTouchPosition(0);
    // Sprites lie on the z = 0 plane, the camera's depth away.
    const float depth = std::fabs(camera->transform().position().z);
    const Engine::Vector3 world = camera->ScreenToWorldPoint(Engine::Vector3(screen, depth));
    const Engine::Vector2 point(world.x, world.y);
    // The point must lie on some collider first, since the downward ray alone could also hit a
    // sprite below the touch. The ray then tells which collider is met, and only `collision`
    // counts.
    if (!Engine::Physics2D::OverlapPoint(point)) {
        return;
    }
    const auto hit = Engine::Physics2D::Raycast(point, Engine::Vector2(0.0f, -1.0f));
    if (!hit || hit->collider != collision.Get()) {
        return;
    }
    switch (input.phase()) {
    case InputManager::Touch::Began:
        onTouchBegan();
        break;
    case InputManager::Touch::Moved:
        onTouchMove();
        break;
    case InputManager::Touch::Ended:
        onTouchEnd();
        break;
    default:
        break;
    }
}

} // namespace Client::Framework
