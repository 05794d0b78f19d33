#pragma once

#include <glm/vec2.hpp>

namespace Engine {

/// What a GPU renderer presents into: the window's drawable, seen through
/// this interface so the renderer does not depend on the platform module.
class RenderSurface {
public:
    RenderSurface() = default;
    RenderSurface(const RenderSurface&) = delete;
    RenderSurface& operator=(const RenderSurface&) = delete;
    RenderSurface(RenderSurface&&) = delete;
    RenderSurface& operator=(RenderSurface&&) = delete;
    virtual ~RenderSurface() = default;

    /// The size of the default framebuffer in pixels (larger than the
    /// window size on high-density displays).
    virtual glm::ivec2 DrawableSize() const = 0;
    /// Shows the finished picture (swaps the buffers).
    virtual void Present() = 0;
};

} // namespace Engine
