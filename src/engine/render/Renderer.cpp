/*
 * Records a frame's draw calls and hands them to the concrete renderer in one go. The draw methods
 * drop empty input and append commands, with triangle vertices pooled in one vector that the
 * commands index; scene views and native overlays wait in lists of their own. EndFrame sorts,
 * renders, takes the statistics and then empties all the lists for the next frame.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include <stb_image_write.h>

namespace Engine {

// Stores the colour and resets nothing, because EndFrame has already emptied the lists. Anything
// queued before this call still belongs to the coming frame.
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

void Renderer::DrawQuad(const RectF& guiRect, const RectF& uvRect, const Texture& texture, const Color& tint,
    const std::optional<RectF>& clip)
{
    if (!(guiRect.width > 0.0f) || !(guiRect.height > 0.0f)) {
        return;
    }
    const float left = guiRect.x;
    const float top = guiRect.y;
    const float right = guiRect.x + guiRect.width;
    const float bottom = guiRect.y + guiRect.height;
    const float u0 = uvRect.x;
    const float v0 = uvRect.y;
    const float u1 = uvRect.x + uvRect.width;
    const float v1 = uvRect.y + uvRect.height;
    // Both triangles use the same two corners for the diagonal, so the rasteriser's edge ownership
    // gives a pixel centre on it to just one of them and a translucent quad shows no seam.
    const UiVertex quad[6] = {
        {left, top, u0, v0, tint},
        {left, bottom, u0, v1, tint},
        {right, bottom, u1, v1, tint},
        {left, top, u0, v0, tint},
        {right, bottom, u1, v1, tint},
        {right, top, u1, v0, tint},
    };
    DrawTriangles(quad, texture, clip);
}

void Renderer::DrawTriangles(
    std::span<const UiVertex> triangleVertices, const Texture& texture, const std::optional<RectF>& clip)
{
    // Rounds down to whole triangles: 7 vertices become 6.
    const std::size_t count = triangleVertices.size() - triangleVertices.size() % 3;
    if (count == 0 || texture.width() == 0 || texture.height() == 0) {
        return;
    }
    if (clip && (!(clip->width > 0.0f) || !(clip->height > 0.0f))) {
        return;
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::Triangles;
    command.pass = DrawCommand::Pass::Gui;
    command.sequence = nextSequence++;
    command.texture = &texture;
    // Must be read before the insert below. An index is kept rather than a pointer because later
    // inserts may reallocate the vector; after a single quad, the next command starts at 6.
    command.firstVertex = static_cast<std::uint32_t>(vertices.size());
    command.vertexCount = static_cast<std::uint32_t>(count);
    if (clip) {
        command.clipped = true;
        command.clipRect = *clip;
    }
    vertices.insert(
        vertices.end(), triangleVertices.begin(), triangleVertices.begin() + static_cast<std::ptrdiff_t>(count));
    drawList.push_back(command);
}

void Renderer::DrawSceneView(const SceneDrawList& view)
{
    sceneViews.push_back(&view);
}

void Renderer::DrawNativeOverlay(std::function<void()> draw)
{
    if (draw) {
        nativeOverlays.push_back(std::move(draw));
    }
}

void Renderer::EndFrame()
{
    // The comparison looks at the pass alone, so overlapping images keep their call order only
    // because the sort is stable.
    std::stable_sort(
        drawList.begin(), drawList.end(), [](const DrawCommand& a, const DrawCommand& b) { return a.pass < b.pass; });
    // Has to run before the lists are cleared, since renderers read the vertices, views and
    // overlays through the protected accessors.
    _Render(clearColor, drawList);
    lastDrawCallCount = static_cast<int>(drawList.size());
    lastSceneInstanceCount = 0;
    for (const SceneDrawList* view : sceneViews) {
        // Three commands and one view with two batches count as 5 draw calls, whether or not
        // _Render drew them.
        lastDrawCallCount += static_cast<int>(view->batches().size());
        lastSceneInstanceCount += static_cast<int>(view->instances().size());
    }
    sceneViews.clear();
    nativeOverlays.clear();
    lastVertexCount = static_cast<int>(vertices.size());
    ++finishedFrames;
    // Keep the capacity: the next frame usually draws as much.
    drawList.clear();
    vertices.clear();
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
    // Rows are tightly packed with four bytes per pixel, hence the stride of width * 4.
    return stbi_write_png(path.string().c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

} // namespace Engine
