#pragma once

#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareScenePass.h"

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

    /// Whether scene views are drawn into the picture (on by default) or
    /// only counted. Off saves the software 3D pass in long headless runs
    /// that never look at their frames.
    void SetSceneRasterised(bool rasterised) { rasteriseScene = rasterised; }
    bool sceneRasterised() const { return rasteriseScene; }
    /// Whether frames are drawn into the picture at all (on by default).
    /// Off, a frame is only counted: a long headless run that keeps no
    /// picture would otherwise spend most of its time blending pixels.
    /// Read-back then returns the last frame that was drawn.
    void SetRasterised(bool rasterised) { rasterise = rasterised; }
    bool rasterised() const { return rasterise; }

protected:
    void _Render(const Color& clear, const std::vector<DrawCommand>& commands) override;

private:
    PixelBuffer framebuffer;
    bool hasFrame = false;
    SoftwareScenePass scenePass;
    bool rasteriseScene = true;
    bool rasterise = true;
};

} // namespace Engine
