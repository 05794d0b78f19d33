#include "engine/render/PixelBuffer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

std::uint8_t ToByte(float value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// First pixel index whose centre is at or after `edge`.
int FirstCovered(float edge)
{
    return static_cast<int>(std::ceil(edge - 0.5f));
}

} // namespace

PixelBuffer::PixelBuffer(int width, int height)
    : bufferWidth(std::max(width, 0))
    , bufferHeight(std::max(height, 0))
    , bufferData(static_cast<std::size_t>(bufferWidth) * static_cast<std::size_t>(bufferHeight) * 4, 0)
{
}

void PixelBuffer::Clear(const Color& color)
{
    const std::uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (std::size_t i = 0; i < bufferData.size(); i += 4) {
        std::copy(rgba, rgba + 4, bufferData.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void PixelBuffer::Blend(const RectF& rect, const Texture& texture, const Color& tint)
{
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f) || texture.width() == 0 || texture.height() == 0) {
        return;
    }
    if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) || !std::isfinite(rect.height)) {
        return;
    }
    // Clamp in float first: a huge rect must not overflow the int cast.
    const auto clampEdge = [](float value, int limit) {
        return static_cast<float>(std::clamp(value, -1.0f, static_cast<float>(limit) + 1.0f));
    };
    const int x0 = std::max(FirstCovered(clampEdge(rect.x, bufferWidth)), 0);
    const int x1 = std::min(FirstCovered(clampEdge(rect.x + rect.width, bufferWidth)), bufferWidth);
    const int y0 = std::max(FirstCovered(clampEdge(rect.y, bufferHeight)), 0);
    const int y1 = std::min(FirstCovered(clampEdge(rect.y + rect.height, bufferHeight)), bufferHeight);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }

    const float tr = std::clamp(tint.r, 0.0f, 1.0f);
    const float tg = std::clamp(tint.g, 0.0f, 1.0f);
    const float tb = std::clamp(tint.b, 0.0f, 1.0f);
    const float ta = std::clamp(tint.a, 0.0f, 1.0f);
    constexpr float Inv255 = 1.0f / 255.0f;

    // The texel column of every covered pixel, worked out once per blit.
    std::vector<int> texelColumn(static_cast<std::size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x) {
        const float u = (static_cast<float>(x) + 0.5f - rect.x) / rect.width;
        texelColumn[static_cast<std::size_t>(x - x0)] =
            std::clamp(static_cast<int>(u * static_cast<float>(texture.width())), 0, texture.width() - 1);
    }

    for (int y = y0; y < y1; ++y) {
        const float v = (static_cast<float>(y) + 0.5f - rect.y) / rect.height;
        const int texelRow = std::clamp(static_cast<int>(v * static_cast<float>(texture.height())), 0, texture.height() - 1);
        std::uint8_t* row = bufferData.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(bufferWidth) * 4;
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* texel = texture.PixelAt(texelColumn[static_cast<std::size_t>(x - x0)], texelRow);
            const float sa = static_cast<float>(texel[3]) * Inv255 * ta;
            const float keep = 1.0f - sa;
            std::uint8_t* dst = row + static_cast<std::size_t>(x) * 4;
            dst[0] = ToByte(static_cast<float>(texel[0]) * Inv255 * tr * sa + static_cast<float>(dst[0]) * Inv255 * keep);
            dst[1] = ToByte(static_cast<float>(texel[1]) * Inv255 * tg * sa + static_cast<float>(dst[1]) * Inv255 * keep);
            dst[2] = ToByte(static_cast<float>(texel[2]) * Inv255 * tb * sa + static_cast<float>(dst[2]) * Inv255 * keep);
            dst[3] = ToByte(sa + static_cast<float>(dst[3]) * Inv255 * keep);
        }
    }
}

} // namespace Engine
