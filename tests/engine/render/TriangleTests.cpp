/*
 * Draws quads and triangle lists into a NullRenderer and reads single pixels back to check
 * coverage, blending, tint, colour interpolation and clipping. Each of these tests issues its draw
 * calls between BeginFrame and EndFrame, and only then samples the finished picture. The glyph
 * tests at the end need no renderer: they ask a Font for its per-size GlyphCache and check error
 * reporting, face choice and atlas packing through the cache's own pages and counters.
 */
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/NullRenderer.h"

namespace Engine {
namespace {

using Rgba = std::array<int, 4>;

// googletest builds a new fixture object for each test, so vertexCount and the picture start fresh
// and no test sees another's drawing.
class TriangleTests : public testing::Test {
protected:
    // Reads back the whole frame on each call, so it must come after EndFrame. Rows are taken as
    // 640 pixels wide: (10, 10) starts at byte (10 * 640 + 10) * 4 = 25640.
    Rgba PixelAt(int x, int y)
    {
        std::vector<std::uint8_t> rgba;
        int width = 0;
        int height = 0;
        EXPECT_TRUE(renderer.ReadPixels(rgba, width, height));
        // The casts make negative coordinates wrap to huge indices, so callers must pass x from 0
        // to 639 and a y inside the picture.
        const std::size_t at = (static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }

    NullRenderer renderer;
};

// The default tolerance of 1 absorbs rounding: half of 255 is 127.5, which may be stored as 127 or
// 128.
void ExpectNear(const Rgba& actual, const Rgba& expected, int tolerance = 1)
{
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
    }
}

TEST_F(TriangleTests, QuadsSplitIntoTrianglesBlendEveryPixelOnce)
{
    renderer.BeginFrame(Color::Black());
    // Half-transparent quads: a pixel covered twice along the diagonal, or by
    // both of two touching quads, would come out lighter.
    renderer.DrawQuad({10, 10, 40, 40}, {0, 0, 1, 1}, *Texture::White(), {1, 1, 1, 0.5f});
    renderer.DrawQuad({50, 10, 40, 40}, {0, 0, 1, 1}, *Texture::White(), {1, 1, 1, 0.5f});
    // And a fan of four triangles around a centre, wound both ways.
    const Color c{1, 1, 1, 0.5f};
    // The triangles fill the square from 100 to 300 and meet along its diagonals. Their winding
    // alternates, so dropping either orientation would leave black gaps at the sampled points.
    const UiVertex fan[12] = {
        {200, 200, 0, 0, c},
        {100, 100, 0, 0, c},
        {300, 100, 0, 0, c},
        {200, 200, 0, 0, c},
        {300, 300, 0, 0, c},
        {300, 100, 0, 0, c},
        {200, 200, 0, 0, c},
        {300, 300, 0, 0, c},
        {100, 300, 0, 0, c},
        {200, 200, 0, 0, c},
        {100, 100, 0, 0, c},
        {100, 300, 0, 0, c},
    };
    renderer.DrawTriangles(fan, *Texture::White());
    renderer.EndFrame();
    // White at alpha 0.5 over black gives 128, and a second hit would give about 191. The points
    // sit where double hits or gaps would appear: on the first quad's diagonal (30, 30), either
    // side of the shared edge at x = 50, at the fan's centre and along its spokes.
    for (const auto& [x, y] : {std::pair{10, 10}, {30, 30}, {49, 20}, {50, 20}, {89, 49}, {200, 200}, {150, 150},
             {250, 150}, {199, 120}, {200, 299}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        ExpectNear(PixelAt(x, y), {128, 128, 128, 255});
    }
    // The second quad ends at x = 90 and the first starts at x = 10, so the centres 90.5 and 9.5
    // lie just outside.
    ExpectNear(PixelAt(90, 20), {0, 0, 0, 255});
    ExpectNear(PixelAt(9, 20), {0, 0, 0, 255});
    // Two quads of 6 vertices each plus the 12 of the fan.
    EXPECT_EQ(renderer.vertexCount(), 24);
}

TEST_F(TriangleTests, UvWindowTintAndVertexColoursApply)
{
    // Row by row the texels are red, green, then blue, yellow, so each quarter of the texture can
    // be told apart.
    Texture quadrants;
    ASSERT_TRUE(quadrants.SetPixels(2, 2,
        {
            255,
            0,
            0,
            255,
            0,
            255,
            0,
            255,
            0,
            0,
            255,
            255,
            255,
            255,
            0,
            255,
        }));
    renderer.BeginFrame(Color::Black());
    // The bottom-right texel only, stretched, at half green.
    renderer.DrawQuad({0, 0, 100, 100}, {0.5f, 0.5f, 0.5f, 0.5f}, quadrants, {1, 0.5f, 1, 1});
    // Colours interpolate across a triangle.
    const UiVertex gradient[3]
        = {{200, 0, 0, 0, {1, 0, 0, 1}}, {200, 100, 0, 0, {1, 0, 0, 1}}, {400, 0, 0, 0, {0, 0, 1, 1}}};
    renderer.DrawTriangles(gradient, *Texture::White());
    renderer.EndFrame();
    // Yellow (255, 255, 0) times the tint's green of 0.5 gives (255, 127.5, 0).
    ExpectNear(PixelAt(50, 50), {255, 128, 0, 255});
    // The pixel centre at x = 250.5 is 50.5 / 200, about a quarter, of the way from the red edge
    // to the blue corner: red is about 0.75 * 255 = 191 and blue about 0.25 * 255 = 64.
    const Rgba middle = PixelAt(250, 25);
    EXPECT_NEAR(middle[0], 191, 3);
    EXPECT_NEAR(middle[2], 64, 3);
}

TEST_F(TriangleTests, ClipKeepsPixelsWhoseCentresAreInsideAndBadInputDrawsNothing)
{
    renderer.BeginFrame(Color::Black());
    renderer.DrawQuad({0, 0, 200, 200}, {0, 0, 1, 1}, *Texture::White(), Color::White(), RectF{50.4f, 60, 20, 30});
    // A clip of zero width must hide the quad, not count as having no clip at all.
    renderer.DrawQuad({300, 300, 50, 50}, {0, 0, 1, 1}, *Texture::White(), Color::White(), RectF{0, 0, 0, 10});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const UiVertex broken[3]
        = {{nan, 0, 0, 0, Color::White()}, {500, 500, 0, 0, Color::White()}, {600, 400, 0, 0, Color::White()}};
    renderer.DrawTriangles(broken, *Texture::White());
    // The corners lie on one line, so the area is zero and no pixel centre is covered.
    const UiVertex flat[3]
        = {{400, 400, 0, 0, Color::White()}, {500, 400, 0, 0, Color::White()}, {600, 400, 0, 0, Color::White()}};
    renderer.DrawTriangles(flat, *Texture::White());
    // Far beyond the screen (a rect scaled up a great deal): only the
    // clipped part is visited.
    const UiVertex huge[3]
        = {{-1e5f, -1e5f, 0, 0, {0, 1, 0, 1}}, {1e5f, -1e5f, 0, 0, {0, 1, 0, 1}}, {0, 1e5f, 0, 0, {0, 1, 0, 1}}};
    renderer.DrawTriangles(huge, *Texture::White(), RectF{600, 1100, 10, 10});
    renderer.EndFrame();
    // The clip starts at 50.4: pixel 50 (centre 50.5) is inside, 49 is not.
    ExpectNear(PixelAt(49, 70), {0, 0, 0, 255});
    ExpectNear(PixelAt(50, 70), {255, 255, 255, 255});
    // The clip runs to x = 70.4 and y = 90, so centre (69.5, 89.5) is the last one inside; 70.5
    // and 90.5 fall out.
    ExpectNear(PixelAt(69, 89), {255, 255, 255, 255});
    ExpectNear(PixelAt(70, 89), {0, 0, 0, 255});
    ExpectNear(PixelAt(60, 90), {0, 0, 0, 255});
    // An empty clip shows nothing.
    ExpectNear(PixelAt(320, 320), {0, 0, 0, 255});
    ExpectNear(PixelAt(550, 450), {0, 0, 0, 255});
    ExpectNear(PixelAt(605, 1105), {0, 255, 0, 255});
    // This pixel lies left of the clip, which starts at x = 600, so the huge triangle must not
    // reach it.
    ExpectNear(PixelAt(595, 1105), {0, 0, 0, 255});
}

TEST(GlyphCacheTests, AnUnopenableFontDrawsBoxesAndSaysSoOnce)
{
    std::vector<std::string> errors;
    // The callback holds a reference to errors, which is declared before font and therefore
    // outlives this handle to it.
    auto font = Font::FromFile("/nonexistent/font.ttc", 0, [&errors](int level, const std::string& message) {
        if (level == LogLevel::Error) {
            errors.push_back(message);
        }
    });
    GlyphCache& small = font->CacheFor(16);
    GlyphCache& large = font->CacheFor(32);
    EXPECT_TRUE(small.GetGlyph(U'A').missing);
    EXPECT_TRUE(large.GetGlyph(U'あ').missing);
    EXPECT_GT(large.lineHeight(), small.lineHeight());
    // Two sizes both failed to get a glyph, yet one message is expected: the failure is reported
    // per font, not per cache or glyph.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("font.ttc#0 cannot be opened"), std::string::npos) << errors[0];
}

TEST(GlyphCacheTests, FacesFollowTheLanguageAndGlyphsPackIntoPages)
{
    // Both "-" and "_" separate the region, Chinese is split by script or region, and a language
    // without a face of its own falls back to face 0.
    EXPECT_EQ(Font::FaceIndexForLanguage("ja"), 0);
    EXPECT_EQ(Font::FaceIndexForLanguage("ko-KR"), 1);
    EXPECT_EQ(Font::FaceIndexForLanguage("zh-Hans"), 2);
    EXPECT_EQ(Font::FaceIndexForLanguage("zh_TW"), 3);
    EXPECT_EQ(Font::FaceIndexForLanguage("zh-HK"), 4);
    EXPECT_EQ(Font::FaceIndexForLanguage("en"), 0);
    ASSERT_FALSE(Font::DefaultFontFile().empty()) << "fonts-noto-cjk is not installed";
    EXPECT_EQ(Font::ForLanguage("ko").get(), Font::ForLanguage("ko-KR").get()) << "one shared font per face";

    // Enough large ideographs to fill more than one 1024 x 1024 page.
    auto font = Font::FromFile(Font::DefaultFontFile(), 0);
    GlyphCache& cache = font->CacheFor(120);
    // Keeping these addresses relies on GetGlyph's references staying valid while later glyphs are
    // added and new pages are opened.
    std::vector<const GlyphCache::Glyph*> glyphs;
    for (char32_t c = 0x4E00; c < 0x4E00 + 120; ++c) {
        glyphs.push_back(&cache.GetGlyph(c));
    }
    EXPECT_GE(cache.pageCount(), 2);
    // Each of the 120 distinct characters is rasterized once; the repeated request for 0x4E00
    // below must leave this count unchanged.
    EXPECT_EQ(cache.rasterizedCount(), 120u);
    for (const GlyphCache::Glyph* glyph : glyphs) {
        ASSERT_GE(glyph->page, 0);
        EXPECT_GE(glyph->uv.x, 0.0f);
        EXPECT_LE(glyph->uv.x + glyph->uv.width, 1.0f);
        EXPECT_LE(glyph->uv.y + glyph->uv.height, 1.0f);
    }
    // The atlas holds the glyph's ink where its window says.
    const GlyphCache::Glyph& one = cache.GetGlyph(0x4E00); // 一: a horizontal stroke
    const Texture& page = cache.Page(one.page);
    // Turns the middle of the uv window into a page pixel: a window at 0.25 with width 0.125 gives
    // 0.3125 * 1024 = 320. The stroke crosses the middle, so the alpha there must be high.
    const int x = static_cast<int>((one.uv.x + one.uv.width / 2) * 1024);
    const int y = static_cast<int>((one.uv.y + one.uv.height / 2) * 1024);
    EXPECT_GT(page.PixelAt(x, y)[3], 200);
    EXPECT_EQ(cache.rasterizedCount(), 120u);
}

} // namespace
} // namespace Engine
