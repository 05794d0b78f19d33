#pragma once

namespace Engine {

/// The portrait screen the game is laid out for. Everything above the
/// engine sees this size, whatever the window.
struct DesignScreen final {
    static constexpr int Width = 640;
    static constexpr int Height = 1136;
};

} // namespace Engine
