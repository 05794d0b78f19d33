#pragma once

#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// The headless renderer: the bookkeeping of every renderer without GL.
/// Every draw command is blended into a software framebuffer at design
/// resolution with the GL renderer's rules, so read-back and screenshots
/// work without a display and look like the windowed ones.
class NullRenderer final : public Renderer {
public:
    NullRenderer();
    NullRenderer(const NullRenderer&) = delete;
    NullRenderer& operator=(const NullRenderer&) = delete;
    NullRenderer(NullRenderer&&) = delete;
    NullRenderer& operator=(NullRenderer&&) = delete;
    ~NullRenderer() override = default;

    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

protected:
    void _Render(const Color& clear, const std::vector<DrawCommand>& commands) override;

private:
    PixelBuffer framebuffer;
    bool hasFrame = false;
};

} // namespace Engine
