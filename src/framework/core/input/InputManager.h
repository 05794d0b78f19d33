#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/core/GameSingleton.h"

namespace Engine {
class Camera;
}

namespace Client::Framework {

/// The process's input service: one touch-style view of a phone's touches
/// or a desktop's mouse, with tap and pinch recognition once per frame.
///
/// On a desktop the mouse stands in for the first touch: `touchCount` is the
/// number (1, 2 or 3) of the first mouse button in use, and holding the left
/// Shift key while dragging with one button is a pinch by the vertical
/// mouse movement.
class InputManager final : public GameSingleton<InputManager> {
public:
    static constexpr int MouseClickLeft = 0;
    static constexpr int MouseClickRight = 1;
    static constexpr int MouseClickMiddle = 2;
    static constexpr int MouseButtonCount = 3;

    /// The phase of the first touch.
    enum class Touch : std::int32_t { None = 0, Began = 1, Moved = 2, Stationary = 3, Ended = 4 };
    enum class TapState : std::int32_t { None = 0, Press = 1 };
    enum class Pinch : std::int32_t { None = 0, In = 1, Out = 2, Idle = 3 };
    enum class PinchState : std::int32_t { None = 0, Move = 1 };

    /// A press that moves at least this far in one frame (in the units of
    /// `GetTouchDeltaPosition`) is a drag, not a tap. On a phone the unit is
    /// 100 design pixels, so 0.15 lets a resting finger wobble by a dozen
    /// pixels a frame while a deliberate swipe (tens of pixels a frame) is
    /// dropped. The desktop's mouse delta is far smaller per pixel, so there
    /// only a flick across the screen cancels: a click does not wobble.
    float TapMoveLimit = 0.15f;
    /// The longest press, in seconds of game time, that is still a tap. A
    /// quick tap lasts 0.1 to 0.3 s; 0.4 s keeps the slow end of those with
    /// a margin of a few frames while a deliberate long press (half a second
    /// and more) is not a tap.
    float TapPressInterval = 0.4f;

    TapState tapState = TapState::None;
    float tapPressTime = 0.0f;

    float pinchStartDetection = 25.0f;
    float pinchMoveDetection = 5.0f;
    float pinchDeltaDistance = 0.0f;
    float pinchDistance = 0.0f;
    PinchState pinchState = PinchState::None;

    /// A tap ended in this frame.
    bool tap() const { return tapped; }
    Pinch pinchPhase() const { return currentPinch; }

    int touchCount() const;
    Touch phase() const;
    /// The screen position (design pixels, bottom-left origin) of touch
    /// `index`, or of the mouse on a desktop; (0, 0) with no touch.
    Engine::Vector2 GetTouchPosition(int index) const;
    Engine::Vector2 position() const { return GetTouchPosition(0); }
    /// The movement of touch `index` this frame × 0.01 on a phone; the mouse
    /// axes × 0.01 × 0.25 on a desktop; (0, 0) with no touch.
    Engine::Vector2 GetTouchDeltaPosition(int index) const;
    Engine::Vector2 deltaPosition() const { return GetTouchDeltaPosition(0); }

    /// The world point (x, y) under touch `index` for `camera` (the main
    /// camera when null), taken where the view ray meets the plane z = 0;
    /// (0, 0) without a camera.
    Engine::Vector2 GetTouchScreenPosition(int index, const Engine::Camera* camera = nullptr) const;

    /// Whether the touch (or the mouse pointer) is over an interface element;
    /// false while no event system is registered.
    bool IsUITouch() const;

    /// The object whose collider a ray from the main camera through touch 0
    /// hits first; null with no touch. `camera` is not used.
    Engine::GameObject* GetTouchObject(const Engine::Camera* camera = nullptr) const;
    /// The object of the 2D collider under touch 0 (for `camera`, the main
    /// camera when null); null with no touch or no collider there.
    Engine::GameObject* GetTouch2DObject(const Engine::Camera* camera = nullptr) const;

    /// The per-frame recognition: `tapCheck`, then `pinchCheck`.
    void Update() override;

private:
    void tapCheck();
    void pinchCheck();
    void pinchTouch();
    void pinchMouse();
    /// Sets the pinch phase from a distance change (the phone's rules).
    void _PinchPhaseFrom(float delta);
    /// The first mouse button pressed, released or held this frame, or -1.
    static int _ActiveMouseButton();

    bool tapped = false;
    Pinch currentPinch = Pinch::None;
};

} // namespace Client::Framework
