#pragma once

#include <string>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/RectF.h"

namespace Engine {

/// How a debug control looks: its font size, where its text sits and its
/// colours.
struct DebugGuiStyle final {
    enum class Alignment { UpperLeft, MiddleLeft, MiddleCenter };

    int fontSize = 12;
    Alignment alignment = Alignment::MiddleCenter;
    Color textColor = Color::White();
    /// The face of a box, label or button; fully transparent draws none (a
    /// button then stays invisible under the pointer too).
    Color background{0.28f, 0.3f, 0.34f, 0.9f};
    /// Long lines of a label break at its width, and a label taller than
    /// its rectangle shows its end.
    bool wordWrap = false;

    /// A button's look (font 12, centred, grey).
    static DebugGuiStyle ButtonStyle();
    /// A box's look: a dark, slightly see-through face.
    static DebugGuiStyle BoxStyle();
    /// Draws nothing but still takes the pointer (an invisible button).
    static DebugGuiStyle Transparent();
};

/// Immediate-mode debug controls for `OnGUI` hooks, in GUI coordinates
/// (design pixels, origin at the top left, y down), drawn over the game in
/// call order (later controls on top).
///
/// Boxes and buttons take the pointer: over one, the game sees no touches.
/// Labels let it through to what lies under them.
class DebugGui final {
public:
    DebugGui() = delete;

    static void Box(const RectF& rect, const DebugGuiStyle& style = DebugGuiStyle::BoxStyle());
    /// True in the frame the button is released under the pointer after
    /// being pressed on it.
    static bool Button(const RectF& rect, std::string_view label, const DebugGuiStyle& style);
    static void Label(const RectF& rect, std::string_view text, const DebugGuiStyle& style);
    /// A one-line text field keyed by `id`; edits `text` in place and
    /// returns true when it changed.
    static bool TextField(const RectF& rect, std::string_view id, std::string& text, const DebugGuiStyle& style);
};

} // namespace Engine
