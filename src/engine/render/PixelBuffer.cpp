/*
 * Composites textures into an RGBA byte array on the CPU, either stretched over a rectangle or
 * mapped onto a triangle list. Both paths turn float edges into half-open pixel ranges with the
 * same pixel-centre rule, cut them to the buffer and then blend source-over. The rectangle path
 * uses lookup tables for one-colour textures and fixed-point arithmetic for the rest, while the
 * triangle path works in float and finds coverage with signed edge functions.
 */
#include "engine/render/PixelBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {

// Rounds half up like GL's conversion to 8-bit; inline arithmetic because
// this runs for every channel of every blended pixel.
std::uint8_t ToByte(float value)
{
    // The clamp keeps the cast within a byte: 1.0 becomes 255.5 and truncates to 255, and 0.5
    // becomes 128.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// First pixel index whose centre is at or after `edge`.
int FirstCovered(float edge)
{
    // An edge at 2.5 gives pixel 2, one at 2.6 gives pixel 3. Used for the end of a range as well,
    // the result is exclusive there, so two rects meeting at 2.5 split into pixels up to 1 and
    // pixels from 2 on.
    return static_cast<int>(std::ceil(edge - 0.5f));
}

} // namespace

// Negative sizes become 0 and give an empty buffer. The byte count reads the clamped members,
// which works because they are declared before bufferData and so are initialised first.
PixelBuffer::PixelBuffer(int width, int height)
    : bufferWidth(std::max(width, 0))
    , bufferHeight(std::max(height, 0))
    , bufferData(static_cast<std::size_t>(bufferWidth) * static_cast<std::size_t>(bufferHeight) * 4, 0)
{
}

void PixelBuffer::Clear(const Color& color)
{
    const std::uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    // A buffer 5 wide and 0 high still has a rowBytes of 20, so without this exit the row fill
    // would write into an empty vector.
    if (bufferData.empty()) {
        return;
    }
    // Fill one row, then copy rows: far quicker than pixel by pixel.
    const std::size_t rowBytes = static_cast<std::size_t>(bufferWidth) * 4;
    for (std::size_t i = 0; i < rowBytes; i += 4) {
        std::memcpy(bufferData.data() + i, rgba, 4);
    }
    for (std::size_t offset = rowBytes; offset < bufferData.size(); offset += rowBytes) {
        std::memcpy(bufferData.data() + offset, bufferData.data(), rowBytes);
    }
}

void PixelBuffer::Blend(const RectF& rect, const Texture& texture, const Color& tint)
{
    // The comparisons are negated so that a NaN size is rejected too.
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f) || texture.width() == 0 || texture.height() == 0) {
        return;
    }
    // An infinite size passes the test above, and a NaN position would go through std::clamp
    // unchanged into the int cast.
    if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) || !std::isfinite(rect.height)) {
        return;
    }
    // Clamp in float first: a huge rect must not overflow the int cast.
    const auto clampEdge = [](float value, int limit) {
        // One pixel of slack on either side keeps the clamp from changing coverage: with a limit
        // of 640, an edge at 5000 becomes 641, which the min below cuts to 640.
        return static_cast<float>(std::clamp(value, -1.0f, static_cast<float>(limit) + 1.0f));
    };
    // The ranges are half-open. A rect at x = 10.5 with width 2 has edges 10.5 and 12.5, so x0 is
    // 10, x1 is 12 and columns 10 and 11 are drawn.
    const int x0 = std::max(FirstCovered(clampEdge(rect.x, bufferWidth)), 0);
    const int x1 = std::min(FirstCovered(clampEdge(rect.x + rect.width, bufferWidth)), bufferWidth);
    const int y0 = std::max(FirstCovered(clampEdge(rect.y, bufferHeight)), 0);
    const int y1 = std::min(FirstCovered(clampEdge(rect.y + rect.height, bufferHeight)), bufferHeight);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }

    // The fixed-point path depends on this clamp: a tint above 1 could push the source alpha past
    // One, and the unsigned One - sa would wrap around.
    const float tint4[4] = {std::clamp(tint.r, 0.0f, 1.0f), std::clamp(tint.g, 0.0f, 1.0f),
        std::clamp(tint.b, 0.0f, 1.0f), std::clamp(tint.a, 0.0f, 1.0f)};
    constexpr float Inv255 = 1.0f / 255.0f;

    // Bilinear taps with clamp-to-edge, as GL_LINEAR samples, so headless
    // pictures look like the windowed ones. Columns are worked out once.
    struct Tap {
        int first = 0;
        int second = 0;
        float weight = 0.0f; // of `second`
    };
    const auto tapFor = [](float centre, float origin, float extent, int texels) {
        // Texel centres sit at half coordinates, hence the - 0.5. With 2 texels over 4 pixels from
        // 0, centre 1.5 gives s = 0.25, a quarter of the way from texel 0 to texel 1. Centre 0.5
        // gives s = -0.25, where both taps clamp to texel 0 and the weight no longer matters.
        const float s = (centre - origin) / extent * static_cast<float>(texels) - 0.5f;
        const float base = std::floor(s);
        Tap tap;
        tap.first = std::clamp(static_cast<int>(base), 0, texels - 1);
        tap.second = std::clamp(static_cast<int>(base) + 1, 0, texels - 1);
        tap.weight = s - base;
        return tap;
    };
    if (texture.IsUniform()) {
        // One source colour for the whole rect: every result byte depends on
        // the destination byte alone, so a table per channel does the blend.
        const std::uint8_t* texel = texture.PixelAt(0, 0);
        const float sa = static_cast<float>(texel[3]) * Inv255 * tint4[3];
        const float keep = 1.0f - sa;
        std::uint8_t table[4][256];
        for (int c = 0; c < 4; ++c) {
            // Colour is multiplied by the source alpha, whereas the alpha channel adds sa itself.
            // White at half alpha has a source of 0.5, so a destination byte of 0 becomes 128 and
            // 255 stays 255.
            const float source = c == 3 ? sa : static_cast<float>(texel[c]) * Inv255 * tint4[c] * sa;
            for (int d = 0; d < 256; ++d) {
                table[c][d] = ToByte(source + static_cast<float>(d) * Inv255 * keep);
            }
        }
        for (int y = y0; y < y1; ++y) {
            std::uint8_t* dst = bufferData.data()
                + (static_cast<std::size_t>(y) * static_cast<std::size_t>(bufferWidth) + static_cast<std::size_t>(x0))
                    * 4;
            std::uint8_t* const end = dst + static_cast<std::size_t>(x1 - x0) * 4;
            for (; dst != end; dst += 4) {
                dst[0] = table[0][dst[0]];
                dst[1] = table[1][dst[1]];
                dst[2] = table[2][dst[2]];
                dst[3] = table[3][dst[3]];
            }
        }
        return;
    }

    // Fixed point from here on: weights and tint in 1/256 steps, colours
    // scaled so that 65280 (255 * 256) is 1.0. Every product stays within
    // 32 bits unsigned, and the results differ from float maths by at most
    // one step, as GPU filtering does.
    constexpr std::uint32_t One = 255u * 256u;
    // A weight of 0.999 rounds up to 256, which is the upper limit: 256 - weight then reaches 0
    // but does not wrap below it.
    const auto weightOf = [](float weight) { return static_cast<std::uint32_t>(weight * 256.0f + 0.5f); };
    const std::uint32_t tintFixed[4] = {weightOf(tint4[0]), weightOf(tint4[1]), weightOf(tint4[2]), weightOf(tint4[3])};

    struct Column {
        std::size_t first = 0;
        std::size_t second = 0;
        std::uint32_t weight = 0;
    };
    std::vector<Column> columns(static_cast<std::size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x) {
        const Tap tap = tapFor(static_cast<float>(x) + 0.5f, rect.x, rect.width, texture.width());
        // The taps are stored as byte offsets into a texel row, four bytes per texel, so the inner
        // loop adds just the channel number.
        columns[static_cast<std::size_t>(x - x0)]
            = {static_cast<std::size_t>(tap.first) * 4, static_cast<std::size_t>(tap.second) * 4, weightOf(tap.weight)};
    }
    const std::uint8_t* texels = texture.pixels().data();
    const std::size_t texelRowBytes = static_cast<std::size_t>(texture.width()) * 4;

    for (int y = y0; y < y1; ++y) {
        const Tap row = tapFor(static_cast<float>(y) + 0.5f, rect.y, rect.height, texture.height());
        const std::uint32_t wy = weightOf(row.weight);
        const std::uint8_t* upper = texels + static_cast<std::size_t>(row.first) * texelRowBytes;
        const std::uint8_t* lower = texels + static_cast<std::size_t>(row.second) * texelRowBytes;
        std::uint8_t* dst = bufferData.data()
            + (static_cast<std::size_t>(y) * static_cast<std::size_t>(bufferWidth) + static_cast<std::size_t>(x0)) * 4;
        for (const Column& column : columns) {
            const std::uint32_t wx = column.weight;
            std::uint32_t source[4];
            for (std::size_t c = 0; c < 4; ++c) {
                // The two weights add up to 256, so top and bottom reach at most 255 * 256 =
                // 65280, which is One.
                const std::uint32_t top = upper[column.first + c] * (256u - wx) + upper[column.second + c] * wx;
                const std::uint32_t bottom = lower[column.first + c] * (256u - wx) + lower[column.second + c] * wx;
                // The vertical mix peaks at 65280 * 256 = 16711680; adding 128 rounds to nearest
                // before the shift brings the value back to the 0..One scale.
                const std::uint32_t texel = (top * (256u - wy) + bottom * wy + 128u) >> 8; // 0..One
                source[c] = (texel * tintFixed[c] + 128u) >> 8; // 0..One
            }
            const std::uint32_t sa = source[3];
            const std::uint32_t keep = One - sa;
            constexpr std::uint32_t Denominator = One * 256u;
            for (std::size_t c = 0; c < 3; ++c) {
                // Since source[c] is at most One and sa + keep equals One, the sum cannot exceed
                // One * One = 4261478400. Adding half the denominator gives 4269834240, still
                // below 2^32, so there is little headroom for a larger scale. White at sa = 32640
                // over 0 comes to 127.5 and rounds to 128.
                const std::uint32_t blended = source[c] * sa + static_cast<std::uint32_t>(dst[c]) * 256u * keep;
                dst[c] = static_cast<std::uint8_t>((blended + Denominator / 2) / Denominator);
            }
            // Source alpha is weighted by One rather than by itself, so blending onto an opaque
            // pixel leaves it opaque.
            const std::uint32_t alpha = sa * One + static_cast<std::uint32_t>(dst[3]) * 256u * keep;
            dst[3] = static_cast<std::uint8_t>((alpha + Denominator / 2) / Denominator);
            dst += 4;
        }
    }
}

} // namespace Engine

namespace Engine {

namespace {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// Gives twice the signed area of the triangle a, b, p: zero when p lies on the line through a and
// b, with opposite signs on its two sides. For (0,0), (4,0), (0,4) the result is 16.
float EdgeFunction(const Point& a, const Point& b, const Point& p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Of the two triangles sharing an edge, exactly one owns the pixels whose
// centres lie on it: the one that walks the edge this way round.
bool OwnsEdge(const Point& a, const Point& b)
{
    // Two neighbours with the same winding walk their shared edge in opposite directions, so dy >
    // 0 holds for one of them; a horizontal edge is decided by its x direction instead. The rule
    // therefore needs triangles already turned to one winding, as BlendTriangles does.
    const float dy = b.y - a.y;
    return dy > 0.0f || (dy == 0.0f && b.x < a.x);
}

// Bilinear sample with clamp-to-edge, as GL_LINEAR, in 0..1 floats.
void Sample(const Texture& texture, float u, float v, float out[4])
{
    const int w = texture.width();
    const int h = texture.height();
    // With w = 4, u = 0.5 gives s = 1.5, an even mix of texels 1 and 2.
    const float s = u * static_cast<float>(w) - 0.5f;
    const float t = v * static_cast<float>(h) - 0.5f;
    const float sx = std::floor(s);
    const float ty = std::floor(t);
    const float fx = s - sx;
    const float fy = t - ty;
    // Clamp in float first so that far-off coordinates cannot overflow.
    const int x0 = static_cast<int>(std::clamp(sx, -1.0f, static_cast<float>(w)));
    const int y0 = static_cast<int>(std::clamp(ty, -1.0f, static_cast<float>(h)));
    // The coordinates passed here run from -1 to w + 1 and from -1 to h + 1, so clamping to the
    // edge texel is left to PixelAt.
    const std::uint8_t* p00 = texture.PixelAt(x0, y0);
    const std::uint8_t* p10 = texture.PixelAt(x0 + 1, y0);
    const std::uint8_t* p01 = texture.PixelAt(x0, y0 + 1);
    const std::uint8_t* p11 = texture.PixelAt(x0 + 1, y0 + 1);
    constexpr float Inv255 = 1.0f / 255.0f;
    for (int c = 0; c < 4; ++c) {
        const float top = static_cast<float>(p00[c]) + (static_cast<float>(p10[c]) - static_cast<float>(p00[c])) * fx;
        const float bottom
            = static_cast<float>(p01[c]) + (static_cast<float>(p11[c]) - static_cast<float>(p01[c])) * fx;
        out[c] = (top + (bottom - top) * fy) * Inv255;
    }
}

} // namespace

// Turns each triangle to positive winding, bounds it in pixels, and tests the pixel centres in
// that box against the three edges. The edge values that decide coverage, divided by the area,
// also serve as weights for texture coordinates and colour.
void PixelBuffer::BlendTriangles(const UiVertex* vertices, std::size_t count, const Texture& texture, const RectF* clip)
{
    if (vertices == nullptr || texture.width() == 0 || texture.height() == 0 || bufferData.empty()) {
        return;
    }
    int clipX0 = 0;
    int clipY0 = 0;
    int clipX1 = bufferWidth;
    int clipY1 = bufferHeight;
    if (clip != nullptr) {
        // An infinite clip is not taken as unbounded: any non-finite field drops the whole draw.
        if (!std::isfinite(clip->x) || !std::isfinite(clip->y) || !std::isfinite(clip->width)
            || !std::isfinite(clip->height)) {
            return;
        }
        const auto clampEdge
            = [](float value, int limit) { return std::clamp(value, -1.0f, static_cast<float>(limit) + 1.0f); };
        clipX0 = std::max(FirstCovered(clampEdge(clip->x, bufferWidth)), 0);
        clipX1 = std::min(FirstCovered(clampEdge(clip->x + clip->width, bufferWidth)), bufferWidth);
        clipY0 = std::max(FirstCovered(clampEdge(clip->y, bufferHeight)), 0);
        clipY1 = std::min(FirstCovered(clampEdge(clip->y + clip->height, bufferHeight)), bufferHeight);
        if (clipX0 >= clipX1 || clipY0 >= clipY1) {
            return;
        }
    }
    const bool uniform = texture.IsUniform();
    float uniformTexel[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    if (uniform) {
        // Filtering a one-colour texture gives the same texel wherever it is sampled, so one
        // sample serves all triangles of the call.
        Sample(texture, 0.0f, 0.0f, uniformTexel);
    }

    // The i + 2 bound ignores a partial triangle at the end: a count of 7 draws the triangles
    // starting at 0 and 3.
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        const UiVertex* tri[3] = {&vertices[i], &vertices[i + 1], &vertices[i + 2]};
        bool finite = true;
        for (const UiVertex* v : tri) {
            finite = finite && std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->u) && std::isfinite(v->v);
        }
        // Only the triangle with the bad vertex is dropped; the rest of the list is still drawn.
        if (!finite) {
            continue;
        }
        Point p[3] = {{tri[0]->x, tri[0]->y}, {tri[1]->x, tri[1]->y}, {tri[2]->x, tri[2]->y}};
        float area = EdgeFunction(p[0], p[1], p[2]);
        // A degenerate triangle covers nothing, and its area would be a zero divisor in invArea.
        if (area == 0.0f) {
            continue;
        }
        // Exchanging two vertices flips the sign of the area, so both windings are drawn and
        // nothing is culled. Positions and vertex pointers must be swapped together, or the
        // weights would pick up another corner's texture coordinate and colour.
        if (area < 0.0f) {
            std::swap(p[1], p[2]);
            std::swap(tri[1], tri[2]);
            area = -area;
        }
        const float minX = std::min({p[0].x, p[1].x, p[2].x});
        const float maxX = std::max({p[0].x, p[1].x, p[2].x});
        const float minY = std::min({p[0].y, p[1].y, p[2].y});
        const float maxY = std::max({p[0].y, p[1].y, p[2].y});
        const auto clampEdge
            = [](float value, int limit) { return std::clamp(value, -1.0f, static_cast<float>(limit) + 1.0f); };
        const int x0 = std::max(FirstCovered(clampEdge(minX, bufferWidth)), clipX0);
        // The extra pixel matters when a centre lies exactly on maxX: for 2.5 FirstCovered returns
        // 2, and pixel 2 must still be tested in case its edge is owned.
        const int x1 = std::min(FirstCovered(clampEdge(maxX, bufferWidth)) + 1, clipX1);
        const int y0 = std::max(FirstCovered(clampEdge(minY, bufferHeight)), clipY0);
        const int y1 = std::min(FirstCovered(clampEdge(maxY, bufferHeight)) + 1, clipY1);
        // Entry e belongs to the edge opposite vertex e, the same order as w below; the inside
        // test pairs the two by index.
        const bool owns[3] = {OwnsEdge(p[1], p[2]), OwnsEdge(p[2], p[0]), OwnsEdge(p[0], p[1])};
        const float invArea = 1.0f / area;

        for (int y = y0; y < y1; ++y) {
            std::uint8_t* row
                = bufferData.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(bufferWidth) * 4;
            for (int x = x0; x < x1; ++x) {
                const Point centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                // Each value is measured on the edge opposite its vertex, and the three add up to
                // the area. For (0,0), (4,0), (0,4) and centre (0.5, 0.5) they are 12, 2 and 2 out
                // of 16, giving weights of 0.75, 0.125 and 0.125.
                const float w[3] = {EdgeFunction(p[1], p[2], centre), EdgeFunction(p[2], p[0], centre),
                    EdgeFunction(p[0], p[1], centre)};
                bool inside = true;
                for (int e = 0; e < 3 && inside; ++e) {
                    // A centre exactly on an edge counts only if this triangle owns that edge;
                    // otherwise a translucent shape would be blended twice along its inner seams.
                    inside = w[e] > 0.0f || (w[e] == 0.0f && owns[e]);
                }
                if (!inside) {
                    continue;
                }
                const float l0 = w[0] * invArea;
                const float l1 = w[1] * invArea;
                const float l2 = w[2] * invArea;
                float texel[4];
                if (uniform) {
                    std::copy(uniformTexel, uniformTexel + 4, texel);
                } else {
                    // The interpolation is linear in pixel space, with no perspective division.
                    const float u = tri[0]->u * l0 + tri[1]->u * l1 + tri[2]->u * l2;
                    const float v = tri[0]->v * l0 + tri[1]->v * l1 + tri[2]->v * l2;
                    Sample(texture, u, v, texel);
                }
                const float tint[4] = {
                    tri[0]->color.r * l0 + tri[1]->color.r * l1 + tri[2]->color.r * l2,
                    tri[0]->color.g * l0 + tri[1]->color.g * l1 + tri[2]->color.g * l2,
                    tri[0]->color.b * l0 + tri[1]->color.b * l1 + tri[2]->color.b * l2,
                    tri[0]->color.a * l0 + tri[1]->color.a * l1 + tri[2]->color.a * l2,
                };
                const float sa = std::clamp(texel[3] * std::clamp(tint[3], 0.0f, 1.0f), 0.0f, 1.0f);
                // A fully transparent source would leave the pixel as it is, so the blend is
                // skipped.
                if (sa <= 0.0f) {
                    continue;
                }
                const float keep = 1.0f - sa;
                std::uint8_t* dst = row + static_cast<std::size_t>(x) * 4;
                constexpr float Inv255 = 1.0f / 255.0f;
                for (int c = 0; c < 3; ++c) {
                    const float source = std::clamp(texel[c] * std::clamp(tint[c], 0.0f, 1.0f), 0.0f, 1.0f);
                    dst[c] = ToByte(source * sa + static_cast<float>(dst[c]) * Inv255 * keep);
                }
                // As in Blend, alpha is not multiplied by itself: 0.5 over an opaque pixel gives
                // 0.5 + 0.5 = 1.0, and over an empty one 128.
                dst[3] = ToByte(sa + static_cast<float>(dst[3]) * Inv255 * keep);
            }
        }
    }
}

} // namespace Engine
