#pragma once

#include <memory>
#include <optional>

#include "engine/render/GlMeshPass.h"
#include "engine/render/GlObject.h"
#include "engine/render/GlProgram.h"
#include "engine/render/LogFunction.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// The OpenGL 3.3 core renderer.
///
/// A frame is drawn into an off-screen framebuffer of the design size, then
/// scaled into the surface's letterboxed viewport and presented. Read-back
/// reads the off-screen picture, so screenshots do not depend on the window
/// size. Textures are uploaded on first use and again whenever their
/// revision changes.
///
/// Needs the surface's GL context to be current for its whole life; destroy
/// it before the window that owns the context.
class GlRenderer final : public Renderer {
public:
    /// Builds the renderer in the current GL context. `surface` may be null
    /// for an off-screen renderer. Returns null, with the reason logged, when
    /// the context is older than 3.3 or a shader or the framebuffer cannot be
    /// made.
    static std::unique_ptr<GlRenderer> Create(RenderSurface* surface, LogFunction log = DefaultLogFunction());

    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    GlRenderer(GlRenderer&&) = delete;
    GlRenderer& operator=(GlRenderer&&) = delete;
    ~GlRenderer() override;

    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    /// Texture uploads done so far (first uses and revision changes).
    std::uint64_t textureUploadCount() const { return uploads; }

protected:
    void _Render(const Color& clear, const std::vector<DrawCommand>& commands) override;

private:
    class TextureHandle;

    GlRenderer(RenderSurface* surface, LogFunction log, GlProgram quadProgram);
    bool _CreateTargets();
    GLuint _Bind(const Texture& texture);
    void _Present();
    void _DrawTriangles(const DrawCommand& command);

    RenderSurface* surface = nullptr;
    LogFunction log;
    GlProgram quadProgram;
    GLint screenSizeLocation = -1;
    GLint textureLocation = -1;
    GlObject vertexArray;
    GlObject vertexBuffer;
    /// The frame's interface triangles, uploaded once per frame.
    GlObject triangleArray;
    GlObject triangleBuffer;
    std::size_t triangleBufferBytes = 0;
    GlObject colorTarget;
    GlObject framebuffer;
    /// The 3D pass; it owns the framebuffer's depth buffer.
    std::unique_ptr<GlMeshPass> meshPass;
    /// Lives as long as this renderer; texture handles check it so that a
    /// texture outliving the renderer never calls GL after it has gone.
    std::shared_ptr<int> lifeToken = std::make_shared<int>(0);
    std::uint64_t uploads = 0;
    bool hasFrame = false;
};

} // namespace Engine
