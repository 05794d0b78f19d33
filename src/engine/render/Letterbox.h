#pragma once

#include <glm/vec2.hpp>

namespace Engine {

/// Fits the design screen into a window of any size, keeping its aspect
/// ratio: the design picture is scaled as large as fits and centred, with
/// bars filling the rest.
class Letterbox final {
public:
    /// The picture's place in the window, in whole window pixels, top-left
    /// origin.
    struct Viewport {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        friend constexpr bool operator==(const Viewport&, const Viewport&) = default;
    };

    /// A window of the given size in pixels; sizes below 1 count as 1.
    Letterbox(int windowWidth, int windowHeight);

    int windowWidth() const { return windowW; }
    int windowHeight() const { return windowH; }
    const Viewport& viewport() const { return view; }
    /// The viewport's y with a bottom-left origin, as GL wants it.
    int viewportYFromBottom() const { return windowH - view.y - view.height; }

    /// A window position (pixels, top-left origin, y down, as the platform
    /// reports pointers) to design pixels (bottom-left origin, y up).
    /// Positions on the bars map outside 0..640 x 0..1136 and are not
    /// clamped: a tap there is still a tap.
    glm::vec2 WindowToDesign(glm::vec2 windowPosition) const;
    /// The inverse of WindowToDesign.
    glm::vec2 DesignToWindow(glm::vec2 designPosition) const;

private:
    int windowW = 1;
    int windowH = 1;
    Viewport view;
};

} // namespace Engine
