#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/RectF.h"
#include "engine/render/Texture.h"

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

    int width() const { return bufferWidth; }
    int height() const { return bufferHeight; }
    const std::vector<std::uint8_t>& pixels() const { return bufferData; }

private:
    int bufferWidth = 0;
    int bufferHeight = 0;
    std::vector<std::uint8_t> bufferData;
};

} // namespace Engine
