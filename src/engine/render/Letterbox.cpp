#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"

namespace Engine {

Letterbox::Letterbox(int windowWidth, int windowHeight)
    : windowW(std::max(windowWidth, 1))
    , windowH(std::max(windowHeight, 1))
{
    const double scale = std::min(
        static_cast<double>(windowW) / Screen::DesignWidth, static_cast<double>(windowH) / Screen::DesignHeight);
    // The fitting side is the whole window side exactly; only the other side
    // is rounded, so a window of the design's aspect has no bars at all.
    view.width = std::clamp(static_cast<int>(std::lround(Screen::DesignWidth * scale)), 1, windowW);
    view.height = std::clamp(static_cast<int>(std::lround(Screen::DesignHeight * scale)), 1, windowH);
    view.x = (windowW - view.width) / 2;
    view.y = (windowH - view.height) / 2;
}

glm::vec2 Letterbox::WindowToDesign(glm::vec2 windowPosition) const
{
    const float u = (windowPosition.x - static_cast<float>(view.x)) / static_cast<float>(view.width);
    const float v = (windowPosition.y - static_cast<float>(view.y)) / static_cast<float>(view.height);
    return {u * Screen::DesignWidth, (1.0f - v) * Screen::DesignHeight};
}

glm::vec2 Letterbox::DesignToWindow(glm::vec2 designPosition) const
{
    const float u = designPosition.x / Screen::DesignWidth;
    const float v = 1.0f - designPosition.y / Screen::DesignHeight;
    return {static_cast<float>(view.x) + u * static_cast<float>(view.width),
        static_cast<float>(view.y) + v * static_cast<float>(view.height)};
}

} // namespace Engine
