#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

/// The input snapshot of the current frame, plus the queue that feeds it.
///
/// The platform layer (SDL), tests and the autoplay bot push raw events with
/// the `Push*` operations; `BeginFrame` folds everything queued since the
/// last frame into one snapshot that every reader of the frame sees alike.
/// Positions are in design pixels (640 x 1136), origin at the bottom left,
/// y up, whatever the size of the window.
class Input final {
public:
    enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

    struct Touch {
        int fingerId = 0;
        glm::vec2 position{0.0f};
        glm::vec2 deltaPosition{0.0f};
        TouchPhase phase = TouchPhase::Began;
    };

    enum class Key {
        Escape,
        Space,
        Return,
        LeftShift,
        Left,
        Right,
        Up,
        Down,
        F1,
        Backspace,
        Delete,
        Tab,
        Home,
        End,
        Count
    };

    static constexpr int MouseButtonCount = 3;

    // --- snapshot of this frame ---------------------------------------
    static int touchCount();
    static const Touch& GetTouch(int index);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();
    /// True once a mouse has moved or clicked; a phone, or a headless run
    /// driven by touches, has no pointer hovering anywhere.
    static bool mousePresent();
    /// "Mouse X" / "Mouse Y": the pointer's movement this frame in design
    /// pixels times 0.1 (the customary axis sensitivity); 0 for other names.
    static float GetAxis(std::string_view axisName);
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    /// Text typed this frame (UTF-8), for input fields.
    static const std::string& inputString();

    // --- the queue ------------------------------------------------------
    static void PushMouseButton(int button, bool down);
    static void PushMouseMove(glm::vec2 position);
    /// `phase` is Began, Moved, Ended or Canceled; Stationary is derived.
    static void PushTouch(int fingerId, TouchPhase phase, glm::vec2 position);
    static void PushKey(Key key, bool down);
    static void PushText(std::string_view utf8);

    /// While captured (a native full-screen overlay such as an ad is on
    /// top), the game sees no touches, buttons or keys; the overlay reads the
    /// real snapshot through `Raw*`. Captures nest by owner id.
    static void Capture(int ownerId);
    static void Release(int ownerId);
    static bool captured();
    static int RawTouchCount();
    static const Touch& RawGetTouch(int index);
    static bool RawGetMouseButton(int button);
    static bool RawGetMouseButtonDown(int button);
    static bool RawGetMouseButtonUp(int button);
    static glm::vec2 RawMousePosition();
    static bool RawGetKey(Key key);

    /// Builds this frame's snapshot from the queued events. The engine loop
    /// calls it first thing in every frame.
    static void BeginFrame();
};

} // namespace Engine
