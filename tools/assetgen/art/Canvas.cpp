/*
 * Paints into an array of floats, four per pixel, and converts it to bytes only when the PNG is
 * encoded, so stacked translucent layers do not gather rounding errors of 8-bit steps. The shapes
 * all go through Blend, which drops pixels outside the canvas, so callers may draw across the
 * edges. Noise keeps no state: its results depend on the arguments alone, which makes the pictures
 * repeatable.
 */
#include "assetgen/art/Canvas.h"

#include <algorithm>
#include <cmath>

#include <stb_image_write.h>

namespace Tools::AssetGen {

// Takes red from the high byte: 0xFFD98A becomes about 1.0, 0.851, 0.541.
Rgb Rgb::Hex(std::uint32_t rgb)
{
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
        static_cast<float>(rgb & 0xFF) / 255.0f};
}

// t is not clamped, so values outside 0..1 go beyond the two colours.
Rgb Rgb::Mix(Rgb a, Rgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Sizes below 1 become 1, so the clamping in Get and AlphaAt always has a valid pixel. The buffer
// starts fully transparent.
Canvas::Canvas(int width, int height)
    : canvasWidth(std::max(width, 1))
    , canvasHeight(std::max(height, 1))
    , pixels(static_cast<std::size_t>(canvasWidth) * static_cast<std::size_t>(canvasHeight) * 4, 0.0f)
{
}

void Canvas::Set(int x, int y, Rgb color, float alpha)
{
    if (x < 0 || y < 0 || x >= canvasWidth || y >= canvasHeight) {
        return;
    }
    float* p = pixels.data()
        + (static_cast<std::size_t>(y) * static_cast<std::size_t>(canvasWidth) + static_cast<std::size_t>(x)) * 4;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = alpha;
}

void Canvas::Blend(int x, int y, Rgb color, float alpha)
{
    if (x < 0 || y < 0 || x >= canvasWidth || y >= canvasHeight || alpha <= 0.0f) {
        return;
    }
    // Above 1 the steps below would overshoot the target colour.
    alpha = std::min(alpha, 1.0f);
    float* p = pixels.data()
        + (static_cast<std::size_t>(y) * static_cast<std::size_t>(canvasWidth) + static_cast<std::size_t>(x)) * 4;
    p[0] += (color.r - p[0]) * alpha;
    p[1] += (color.g - p[1]) * alpha;
    p[2] += (color.b - p[2]) * alpha;
    // Coverage builds up: 0.5 over 0.5 gives 0.75, and an opaque pixel stays opaque.
    p[3] = alpha + p[3] * (1.0f - alpha);
}

Rgb Canvas::Get(int x, int y) const
{
    x = std::clamp(x, 0, canvasWidth - 1);
    y = std::clamp(y, 0, canvasHeight - 1);
    const float* p = pixels.data()
        + (static_cast<std::size_t>(y) * static_cast<std::size_t>(canvasWidth) + static_cast<std::size_t>(x)) * 4;
    return {p[0], p[1], p[2]};
}

float Canvas::AlphaAt(int x, int y) const
{
    x = std::clamp(x, 0, canvasWidth - 1);
    y = std::clamp(y, 0, canvasHeight - 1);
    return pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(canvasWidth) + static_cast<std::size_t>(x))
            * 4
        + 3];
}

void Canvas::FillRect(int x0, int y0, int x1, int y1, Rgb color, float alpha)
{
    // Clipping the ranges first avoids walking pixels that lie outside; a reversed rectangle
    // paints nothing.
    for (int y = std::max(y0, 0); y < std::min(y1, canvasHeight); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, canvasWidth); ++x) {
            Blend(x, y, color, alpha);
        }
    }
}

void Canvas::FillCircle(float cx, float cy, float radius, Rgb color, float alpha)
{
    const int x0 = static_cast<int>(std::floor(cx - radius - 1.0f));
    const int x1 = static_cast<int>(std::ceil(cx + radius + 1.0f));
    const int y0 = static_cast<int>(std::floor(cy - radius - 1.0f));
    const int y1 = static_cast<int>(std::ceil(cy + radius + 1.0f));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            // Opacity falls from full at radius - 0.5 to none at radius + 0.5, measured from pixel
            // centres. A disc of radius 1 at a whole-number position has four pixels at distance
            // 0.707, each covered 0.793.
            const float cover = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            Blend(x, y, color, alpha * cover);
        }
    }
}

void Canvas::FillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgb color, float alpha)
{
    const int minX = static_cast<int>(std::floor(std::min({x0, x1, x2})));
    const int maxX = static_cast<int>(std::ceil(std::max({x0, x1, x2})));
    const int minY = static_cast<int>(std::floor(std::min({y0, y1, y2})));
    const int maxY = static_cast<int>(std::ceil(std::max({y0, y1, y2})));
    const auto edge = [](float ax, float ay, float bx, float by, float px, float py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    const float area = edge(x0, y0, x1, y1, x2, y2);
    // Corners on one line enclose nothing, and the divisions below need a non-zero area.
    if (area == 0.0f) {
        return;
    }
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // Dividing by the signed area makes the weights positive inside for either corner
            // order. Centres exactly on an edge count as inside.
            const float w0 = edge(x1, y1, x2, y2, px, py) / area;
            const float w1 = edge(x2, y2, x0, y0, px, py) / area;
            const float w2 = edge(x0, y0, x1, y1, px, py) / area;
            if (w0 >= 0.0f && w1 >= 0.0f && w2 >= 0.0f) {
                Blend(x, y, color, alpha);
            }
        }
    }
}

std::vector<std::uint8_t> Canvas::EncodePng() const
{
    std::vector<std::uint8_t> rgba(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Blends and colour products may leave 0..1, so values are clamped before the cast; adding
        // 0.5 rounds to the nearest byte, so 0.5 becomes 128.
        rgba[i] = static_cast<std::uint8_t>(std::clamp(pixels[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    std::vector<std::uint8_t> png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<std::uint8_t>*>(context);
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            out->insert(out->end(), bytes, bytes + size);
        },
        &png, canvasWidth, canvasHeight, 4, rgba.data(), canvasWidth * 4);
    return png;
}

float Noise::Hash(int x, int y, std::uint32_t seed)
{
    // Unsigned arithmetic wraps by definition, so negative coordinates, as at the left edge of a
    // skyline, are fine too.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u
        ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // A float holds 24 bits exactly, so the quotient never rounds up to 1.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

float Noise::Value(float x, float y, std::uint32_t seed)
{
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = x - fx;
    const float ty = y - fy;
    // This easing is flat at both ends, which hides the lattice lines: 0.25 becomes 0.156.
    const float sx = tx * tx * (3.0f - 2.0f * tx);
    const float sy = ty * ty * (3.0f - 2.0f * ty);
    const float a = Hash(ix, iy, seed);
    const float b = Hash(ix + 1, iy, seed);
    const float c = Hash(ix, iy + 1, seed);
    const float d = Hash(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float Noise::Fractal(float x, float y, std::uint32_t seed, int octaves)
{
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        // The shifted seed gives each octave its own lattice.
        sum += Value(x, y, seed + static_cast<std::uint32_t>(i) * 101u) * weight;
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        weight *= 0.5f;
    }
    // Dividing by the summed weights, 0.875 for three octaves, restores the range of a single one;
    // `octaves` must be at least 1.
    return sum / total;
}

} // namespace Tools::AssetGen
