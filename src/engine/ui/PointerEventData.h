#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

/// What the event system knows about the pointer (the mouse, or touch 0 on
/// a touch screen) when it sends an event. Positions are design pixels,
/// origin at the bottom left, y up, like `Input`.
struct PointerEventData final {
    /// -1 for the mouse, else the finger id.
    int pointerId = -1;
    Vector2 position{0.0f};
    /// Movement since the last frame.
    Vector2 delta{0.0f};
    /// Where the current press began.
    Vector2 pressPosition{0.0f};
    /// The topmost element under the pointer (null over nothing).
    Ref<GameObject> pointerEnter;
    /// The object that took the pointer-down of the current press.
    Ref<GameObject> pointerPress;
    /// The object that receives the drag of the current press.
    Ref<GameObject> pointerDrag;
    /// The element first hit by the current press, handler or not.
    Ref<GameObject> rawPointerPress;
    bool dragging = false;
    /// Still a click when released: false once the press became a drag.
    bool eligibleForClick = false;
    int clickCount = 0;
};

} // namespace Engine
