#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Color.h"

namespace Engine {

/// An RGBA8 image kept on the CPU, rows top to bottom.
///
/// Renderers upload it on first use; `revision` grows with every change of
/// the pixels so a GPU copy knows when it is stale. The renderer that owns
/// the GPU copy keeps it in `handle`.
class Texture final {
public:
    /// Base of a renderer's GPU copy of a texture. Destroying it frees the
    /// GPU side, so a texture can outlive or change renderers safely.
    class Handle {
    public:
        Handle() = default;
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        Handle(Handle&&) = delete;
        Handle& operator=(Handle&&) = delete;
        virtual ~Handle() = default;
    };

    Texture() = default;
    /// A texture of the given size filled with one colour (negative sizes
    /// count as 0).
    Texture(int width, int height, const Color& fill = Color::White());
    /// Copying gives an independent image with no GPU copy of its own.
    Texture(const Texture& other);
    Texture& operator=(const Texture& other);
    Texture(Texture&&) noexcept = default;
    Texture& operator=(Texture&&) noexcept = default;
    ~Texture() = default;

    /// The shared 4 x 4 plain white texture (full-screen covers, tints).
    static const std::shared_ptr<const Texture>& White();

    /// Replaces the pixels. `rgba` must hold width * height * 4 bytes; a
    /// size that does not match or a negative extent leaves the texture
    /// unchanged and returns false.
    bool SetPixels(int newWidth, int newHeight, std::vector<std::uint8_t> rgba);

    int width() const { return pixelWidth; }
    int height() const { return pixelHeight; }
    /// width * height * 4 bytes, RGBA, rows top to bottom.
    const std::vector<std::uint8_t>& pixels() const { return pixelData; }
    std::uint64_t revision() const { return pixelRevision; }

    /// The four RGBA bytes at (x, y), top-left origin, clamped to the edges;
    /// null for an empty texture.
    const std::uint8_t* PixelAt(int x, int y) const;
    /// Every pixel holds the same value (plain covers and tints); worked out
    /// once per revision.
    bool IsUniform() const;

    /// The GPU copy, owned by whichever renderer drew this texture last.
    mutable std::unique_ptr<Handle> handle;

private:
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::vector<std::uint8_t> pixelData;
    std::uint64_t pixelRevision = 1;
    mutable std::uint64_t uniformCheckedRevision = 0;
    mutable bool uniformPixels = false;
};

} // namespace Engine
