#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/RectF.h"
#include "engine/render/SceneDrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/UiVertex.h"

namespace Engine {

/// Draws one frame at a time into a picture of the design screen
/// (640 x 1136).
///
/// Drawing is immediate-mode from the caller's side: every Draw* call adds
/// a command to this frame's draw list, and EndFrame sorts the list by pass
/// (scene before GUI) keeping the call order inside a pass, then hands it to
/// the concrete renderer. Textures given to Draw* must stay alive until
/// EndFrame returns.
///
/// Interface geometry (quads with a texture window, nine-slice and filled
/// images, glyph runs) arrives as triangles built on the CPU; every renderer
/// rasterises them alike: a pixel is covered when its centre is inside a
/// triangle (ties broken by the top-left rule) and, when a clip rectangle is
/// given, inside that rectangle too.
class Renderer {
public:
    /// One entry of a frame's draw list.
    struct DrawCommand {
        /// Passes are drawn in this order; the GUI pass lies over the scene.
        enum class Pass { Scene, Gui };
        /// World-space sprites and meshes will get kinds of their own in the
        /// scene pass.
        enum class Kind { ScreenTexture, Triangles };

        Kind kind = Kind::ScreenTexture;
        Pass pass = Pass::Gui;
        /// Position in the frame's call order; keeps the sort stable.
        std::uint32_t sequence = 0;
        /// Design pixels, top-left origin, y down.
        RectF guiRect;
        const Texture* texture = nullptr;
        Color tint = Color::White();
        /// Triangles: `vertexCount` (a multiple of 3) vertices of the frame's
        /// vertex list from `firstVertex` on.
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        /// Only pixels whose centres lie inside `clipRect` (GUI space) are
        /// drawn.
        bool clipped = false;
        RectF clipRect;
    };

    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    Renderer(Renderer&&) = delete;
    Renderer& operator=(Renderer&&) = delete;
    virtual ~Renderer() = default;

    /// Starts a frame that is first cleared to `clear`.
    void BeginFrame(const Color& clear);
    /// Draws `texture` stretched over `guiRect` (design pixels, origin at the
    /// top left, y down), each texel multiplied by `tint` and alpha-blended
    /// over what is already there. Empty rects and textures draw nothing.
    void DrawScreenTexture(const RectF& guiRect, const Texture& texture, const Color& tint);
    /// Draws the window `uvRect` of `texture` (texture coordinates, top-left
    /// origin) over `guiRect`, tinted, optionally clipped to `clip` (GUI
    /// space). Empty rects draw nothing.
    void DrawQuad(const RectF& guiRect, const RectF& uvRect, const Texture& texture, const Color& tint,
        const std::optional<RectF>& clip = std::nullopt);
    /// Draws a triangle list (three vertices per triangle; a trailing partial
    /// triangle is ignored) textured with `texture`, optionally clipped.
    void DrawTriangles(
        std::span<const UiVertex> vertices, const Texture& texture, const std::optional<RectF>& clip = std::nullopt);
    /// Queues a camera's view of the 3D scene. Views are drawn in the order
    /// queued, after the frame's clear and before every interface command;
    /// `view` (and the meshes and textures it names) must stay alive until
    /// EndFrame returns. Each of its batches is one draw call.
    void DrawSceneView(const SceneDrawList& view);
    /// Queues drawing that a library does with its own GL calls (the debug
    /// interface's backend): run by a GL renderer at the end of the frame,
    /// over every interface command, with the frame's framebuffer bound
    /// and a viewport of the design size. Renderers without GL drop it.
    void DrawNativeOverlay(std::function<void()> draw);
    /// Draws the frame's list and finishes the frame; a renderer with a
    /// window also shows it there.
    void EndFrame();

    /// The last finished frame at design resolution, RGBA8, rows top to
    /// bottom. False (and the outputs untouched) when no frame has finished.
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
    /// Writes the last finished frame as a PNG file; false when there is no
    /// frame or the file cannot be written.
    bool SavePng(const std::filesystem::path& path);

    /// Draw calls in the last finished frame: interface commands plus scene
    /// batches.
    int drawCallCount() const { return lastDrawCallCount; }
    /// Mesh and sprite instances the scene views of the last finished frame
    /// drew.
    int sceneInstanceCount() const { return lastSceneInstanceCount; }
    /// Triangle vertices in the last finished frame.
    int vertexCount() const { return lastVertexCount; }
    /// Frames finished so far.
    std::uint64_t frameCount() const { return finishedFrames; }

protected:
    /// Draws a finished, sorted frame.
    virtual void _Render(const Color& clear, const std::vector<DrawCommand>& commands) = 0;
    /// The vertices the frame's triangle commands index into.
    const std::vector<UiVertex>& _Vertices() const { return vertices; }
    /// The frame's scene views, in the order queued.
    const std::vector<const SceneDrawList*>& _SceneViews() const { return sceneViews; }
    /// The frame's native overlays, in the order queued.
    const std::vector<std::function<void()>>& _NativeOverlays() const { return nativeOverlays; }

private:
    Color clearColor = Color::Black();
    std::vector<DrawCommand> drawList;
    std::vector<UiVertex> vertices;
    int lastVertexCount = 0;
    std::uint32_t nextSequence = 0;
    int lastDrawCallCount = 0;
    std::vector<const SceneDrawList*> sceneViews;
    std::vector<std::function<void()>> nativeOverlays;
    int lastSceneInstanceCount = 0;
    std::uint64_t finishedFrames = 0;
};

} // namespace Engine
