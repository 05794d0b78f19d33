#include "engine/render/Renderer.h"

#include <algorithm>

#include <stb_image_write.h>

namespace Engine {

void Renderer::BeginFrame(const Color& clear)
{
    clearColor = clear;
}

void Renderer::DrawScreenTexture(const RectF& guiRect, const Texture& texture, const Color& tint)
{
    // NaN sizes fail these tests too, so nothing odd reaches the rasterisers.
    if (!(guiRect.width > 0.0f) || !(guiRect.height > 0.0f) || texture.width() == 0 || texture.height() == 0) {
        return;
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::ScreenTexture;
    command.pass = DrawCommand::Pass::Gui;
    command.sequence = nextSequence++;
    command.guiRect = guiRect;
    command.texture = &texture;
    command.tint = tint;
    drawList.push_back(command);
}

void Renderer::EndFrame()
{
    std::stable_sort(drawList.begin(), drawList.end(), [](const DrawCommand& a, const DrawCommand& b) {
        return a.pass < b.pass;
    });
    _Render(clearColor, drawList);
    lastDrawCallCount = static_cast<int>(drawList.size());
    ++finishedFrames;
    // Keep the capacity: the next frame usually draws as much.
    drawList.clear();
    nextSequence = 0;
}

bool Renderer::SavePng(const std::filesystem::path& path)
{
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
    if (!ReadPixels(rgba, width, height) || width <= 0 || height <= 0) {
        return false;
    }
    return stbi_write_png(path.string().c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

} // namespace Engine
