#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace Engine {

/// Input played into the game at given frames, through the same queue the
/// platform fills: for process tests and for showing a flow without a
/// hand on the mouse. One event a line, `#` starts a comment:
///
///     30 tap 55 30        finger down at frame 30, up at frame 31
///     40 text 50          typed text (the rest of the line)
///     41 key Return       a key pressed at frame 41, released at 42
///
/// Positions are GUI coordinates (design pixels, origin at the top left, y
/// down), as a screenshot shows them; frames count from 1.
class InputScript final {
public:
    struct Event {
        enum class Kind { TouchDown, TouchUp, Text, KeyDown, KeyUp };
        int frame = 0;
        Kind kind = Kind::TouchDown;
        Vector2 position{0.0f};
        std::string text;
        Input::Key key = Input::Key::Escape;
    };

    /// Parses a script; false with `error` naming the line otherwise.
    static bool Parse(std::string_view script, std::vector<Event>& events, std::string& error);
    /// Reads and parses `file`, then plays it from the next frame of every
    /// world on (once per process).
    static bool Load(const std::filesystem::path& file, std::string& error);
    /// Queues the events of `frame` (the frame-start hook does this).
    static void Play(const std::vector<Event>& events, int frame);
};

} // namespace Engine
