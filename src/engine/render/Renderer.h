#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/RectF.h"
#include "engine/render/Texture.h"

namespace Engine {

/// Draws one frame at a time into a picture of the design screen
/// (640 x 1136).
///
/// Drawing is immediate-mode from the caller's side: every Draw* call adds
/// a command to this frame's draw list, and EndFrame sorts the list by pass
/// (scene before GUI) keeping the call order inside a pass, then hands it to
/// the concrete renderer. Textures given to Draw* must stay alive until
/// EndFrame returns.
class Renderer {
public:
    /// One entry of a frame's draw list.
    struct DrawCommand {
        /// Passes are drawn in this order; the GUI pass lies over the scene.
        enum class Pass { Scene, Gui };
        enum class Kind { ScreenTexture };

        Kind kind = Kind::ScreenTexture;
        Pass pass = Pass::Gui;
        /// Position in the frame's call order; keeps the sort stable.
        std::uint32_t sequence = 0;
        /// Design pixels, top-left origin, y down.
        RectF guiRect;
        const Texture* texture = nullptr;
        Color tint = Color::White();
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
    /// Draws the frame's list and finishes the frame; a renderer with a
    /// window also shows it there.
    void EndFrame();

    /// The last finished frame at design resolution, RGBA8, rows top to
    /// bottom. False (and the outputs untouched) when no frame has finished.
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
    /// Writes the last finished frame as a PNG file; false when there is no
    /// frame or the file cannot be written.
    bool SavePng(const std::filesystem::path& path);

    /// Draw commands in the last finished frame.
    int drawCallCount() const { return lastDrawCallCount; }
    /// Frames finished so far.
    std::uint64_t frameCount() const { return finishedFrames; }

protected:
    /// Draws a finished, sorted frame.
    virtual void _Render(const Color& clear, const std::vector<DrawCommand>& commands) = 0;

private:
    Color clearColor = Color::Black();
    std::vector<DrawCommand> drawList;
    std::uint32_t nextSequence = 0;
    int lastDrawCallCount = 0;
    std::uint64_t finishedFrames = 0;
};

} // namespace Engine
