#pragma once

namespace Engine {

/// The design screen the game is laid out for. Whatever the window, the game
/// sees a 640 x 1136 portrait screen; the platform scales it to fit.
class Screen final {
public:
    static constexpr int DesignWidth = 640;
    static constexpr int DesignHeight = 1136;

    static int width() { return DesignWidth; }
    static int height() { return DesignHeight; }

    struct SafeArea {
        float x = 0.0f;
        float y = 0.0f;
        float width = static_cast<float>(DesignWidth);
        float height = static_cast<float>(DesignHeight);
    };
    /// The part of the screen not covered by notches or bars, in screen
    /// coordinates (origin bottom left).
    static SafeArea safeArea();
    static void SetSafeArea(const SafeArea& area);
};

} // namespace Engine
