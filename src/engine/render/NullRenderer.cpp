/*
 * Turns a frame's command list into a picture on the CPU and copies that picture out on request.
 * Scene views go through a pass of their own and are blended in first; the commands then follow in
 * list order, straight into the framebuffer.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/Screen.h"

namespace Engine {

NullRenderer::NullRenderer()
    : framebuffer(Screen::DesignWidth, Screen::DesignHeight)
    , scenePass(Screen::DesignWidth, Screen::DesignHeight)
{
}

bool NullRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height)
{
    if (!hasFrame) {
        return false;
    }
    rgba = framebuffer.pixels();
    width = framebuffer.width();
    height = framebuffer.height();
    return true;
}

void NullRenderer::_Render(const Color& clear, const std::vector<DrawCommand>& commands)
{
    // Leaving here keeps framebuffer and hasFrame as they were, so ReadPixels goes on giving the
    // last drawn picture, or false if there has been none.
    if (!rasterise) {
        return;
    }
    framebuffer.Clear(clear);
    if (rasteriseScene && !_SceneViews().empty()) {
        scenePass.BeginFrame();
        for (const SceneDrawList* view : _SceneViews()) {
            scenePass.Draw(*view);
        }
        const RectF screen{
            0.0f, 0.0f, static_cast<float>(Screen::DesignWidth), static_cast<float>(Screen::DesignHeight)};
        // All views share one scene picture, laid over the cleared background in a single blend.
        framebuffer.Blend(screen, scenePass.Finish(), Color::White());
    }
    for (const DrawCommand& command : commands) {
        switch (command.kind) {
        case DrawCommand::Kind::ScreenTexture:
            framebuffer.Blend(command.guiRect, *command.texture, command.tint);
            break;
        case DrawCommand::Kind::Triangles:
            framebuffer.BlendTriangles(_Vertices().data() + command.firstVertex, command.vertexCount, *command.texture,
                command.clipped ? &command.clipRect : nullptr);
            break;
        }
    }
    hasFrame = true;
}

} // namespace Engine
