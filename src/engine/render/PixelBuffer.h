#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/RectF.h"
#include "engine/render/Texture.h"
#include "engine/render/UiVertex.h"

namespace Engine {

/// A software RGBA8 framebuffer, rows top to bottom, that blends tinted
/// textures the way the GL renderer does: colour = texel * tint, then
/// source-over alpha blending (colour by source alpha, alpha by one minus
/// source alpha).
class PixelBuffer final {
public:
    PixelBuffer(int width, int height);
    PixelBuffer(const PixelBuffer&) = default;
    PixelBuffer& operator=(const PixelBuffer&) = default;
    PixelBuffer(PixelBuffer&&) noexcept = default;
    PixelBuffer& operator=(PixelBuffer&&) noexcept = default;
    ~PixelBuffer() = default;

    void Clear(const Color& color);
    /// Stretches `texture` over `rect` (pixels, top-left origin), sampled
    /// bilinearly with clamped edges like GL_LINEAR. A pixel is covered when its centre lies inside the
    /// rect, as in GL rasterisation, so adjacent rects neither overlap nor
    /// leave gaps.
    void Blend(const RectF& rect, const Texture& texture, const Color& tint);

    /// Blends a triangle list (`count` vertices, three per triangle) as GL
    /// rasterises it: a pixel is covered when its centre lies inside a
    /// triangle (an edge shared by two triangles belongs to one of them), its
    /// texture coordinate and colour are interpolated there, the texture is
    /// sampled bilinearly with clamped edges and multiplied by the colour.
    /// With `clip`, only pixels whose centres lie inside it are touched.
    void BlendTriangles(const UiVertex* vertices, std::size_t count, const Texture& texture, const RectF* clip);

    int width() const { return bufferWidth; }
    int height() const { return bufferHeight; }
    const std::vector<std::uint8_t>& pixels() const { return bufferData; }

private:
    int bufferWidth = 0;
    int bufferHeight = 0;
    std::vector<std::uint8_t> bufferData;
};

} // namespace Engine
