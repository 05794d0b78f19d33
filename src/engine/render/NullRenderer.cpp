#include "engine/render/NullRenderer.h"

#include "engine/core/Screen.h"

namespace Engine {

NullRenderer::NullRenderer()
    : framebuffer(Screen::DesignWidth, Screen::DesignHeight)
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
    framebuffer.Clear(clear);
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
