/*
 * Checks the software renderer pixel by pixel: blending, draw order, edge coverage, texture
 * filtering, clipping, counters and saved PNG files. A test puts its draws between BeginFrame and
 * EndFrame, reads the finished frame back and compares single pixels with values worked out by
 * hand. The tests that deal with files use a derived fixture that adds a temporary folder of their
 * own.
 */
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "engine/render/NullRenderer.h"

namespace Engine {
namespace {

using Rgba = std::array<int, 4>;

class NullRendererTests : public testing::Test {
protected:
    // Fetches the complete frame for every pixel asked for. The index counts rows of 640 pixels of
    // 4 bytes from the top, so the size checks above it also guard the arithmetic.
    Rgba PixelAt(int x, int y)
    {
        std::vector<std::uint8_t> rgba;
        int width = 0;
        int height = 0;
        EXPECT_TRUE(renderer.ReadPixels(rgba, width, height));
        EXPECT_EQ(width, 640);
        EXPECT_EQ(height, 1136);
        const std::size_t at = (static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }

    NullRenderer renderer;
    const Texture& white = *Texture::White();
};

// The default tolerance of 1 accepts either rounding of values such as 127.5.
void ExpectNear(const Rgba& actual, const Rgba& expected, int tolerance = 1)
{
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
    }
}

TEST_F(NullRendererTests, HalfTransparentWhiteOverBlackIsMidGrey)
{
    renderer.BeginFrame(Color::Black());
    renderer.DrawScreenTexture({0, 0, 640, 1136}, white, {1, 1, 1, 0.5f});
    renderer.EndFrame();

    for (const auto& [x, y] : {std::pair{0, 0}, {639, 1135}, {320, 568}}) {
        ExpectNear(PixelAt(x, y), {128, 128, 128, 255});
    }
}

TEST_F(NullRendererTests, TintMultipliesAndAlphaBlendsOverTheBackground)
{
    Texture halfRed(1, 1, {1, 0, 0, 0.5f});
    struct Case {
        const char* name;
        Color clear;
        const Texture* texture;
        Color tint;
        Rgba expected;
    };
    // The source is texel times tint, channel by channel, and its alpha weights it against the
    // background. Half-red at tint alpha 0.5 has alpha 0.25, giving 255 * 0.25 = 64 in red.
    // Quarter black over red leaves 255 * 0.75 = 191. The resulting alpha is source alpha +
    // background alpha * (1 - source alpha): the last case gives 0.5, or 128, where weighting the
    // source alpha by itself would give 64.
    const Case cases[] = {
        {"opaque tint replaces", Color::Black(), &white, {0, 1, 0, 1}, {0, 255, 0, 255}},
        {"grey tint darkens", Color::Black(), &white, {0.5f, 0.5f, 0.5f, 1}, {128, 128, 128, 255}},
        {"quarter white over blue", {0, 0, 1, 1}, &white, {1, 1, 1, 0.25f}, {64, 64, 255, 255}},
        {"quarter black over red", {1, 0, 0, 1}, &white, {0, 0, 0, 0.25f}, {191, 0, 0, 255}},
        {"zero alpha leaves the background", {0.2f, 0.4f, 0.6f, 1}, &white, {1, 0, 0, 0}, {51, 102, 153, 255}},
        {"texel alpha times tint alpha", Color::Black(), &halfRed, {1, 1, 1, 0.5f}, {64, 0, 0, 255}},
        {"tint colour times texel colour", Color::White(), &halfRed, {0, 1, 1, 1}, {128, 128, 128, 255}},
        {"half over clear keeps half alpha", Color::Clear(), &white, {1, 1, 1, 0.5f}, {128, 128, 128, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing at the start of each case lets one renderer serve them all without traces of
        // the case before.
        renderer.BeginFrame(c.clear);
        renderer.DrawScreenTexture({100, 100, 50, 50}, *c.texture, c.tint);
        renderer.EndFrame();
        ExpectNear(PixelAt(120, 120), c.expected);
    }
}

TEST_F(NullRendererTests, LaterDrawsLieOverEarlierOnes)
{
    renderer.BeginFrame(Color::Black());
    renderer.DrawScreenTexture({0, 0, 10, 10}, white, {1, 0, 0, 1});
    renderer.DrawScreenTexture({0, 0, 10, 10}, white, {0, 0, 1, 0.5f});
    renderer.EndFrame();
    ExpectNear(PixelAt(5, 5), {128, 0, 128, 255});

    renderer.BeginFrame(Color::Black());
    renderer.DrawScreenTexture({0, 0, 10, 10}, white, {0, 0, 1, 1});
    renderer.DrawScreenTexture({0, 0, 10, 10}, white, {1, 0, 0, 0.5f});
    renderer.EndFrame();
    ExpectNear(PixelAt(5, 5), {128, 0, 128, 255});
    // Same blend of the other colour on top: red half over blue.
    renderer.BeginFrame(Color::Black());
    renderer.DrawScreenTexture({0, 0, 10, 10}, white, {0, 0, 1, 1});
    renderer.DrawScreenTexture({0, 0, 10, 10}, white, {1, 0, 0, 0.75f});
    renderer.EndFrame();
    // 0.75 * 255 = 191 of the red on top and 0.25 * 255 = 64 of the blue below. Unlike the even
    // halves above, these uneven weights give another colour if the order is swapped.
    ExpectNear(PixelAt(5, 5), {191, 0, 64, 255});
}

TEST_F(NullRendererTests, GuiRectsHaveTheirOriginAtTheTopLeft)
{
    renderer.BeginFrame(Color::Black());
    renderer.DrawScreenTexture({10, 20, 30, 40}, white, Color::White());
    renderer.EndFrame();

    const Rgba on{255, 255, 255, 255};
    const Rgba off{0, 0, 0, 255};
    // Rows of ReadPixels run top to bottom, like GUI space.
    ExpectNear(PixelAt(10, 20), on);
    // The rect covers x 10 to 10 + 30 - 1 = 39 and y 20 to 20 + 40 - 1 = 59, so this is its last
    // pixel. The four checks below step one pixel over each side in turn.
    ExpectNear(PixelAt(39, 59), on);
    ExpectNear(PixelAt(9, 20), off);
    ExpectNear(PixelAt(10, 19), off);
    ExpectNear(PixelAt(40, 59), off);
    ExpectNear(PixelAt(39, 60), off);
    // The same rect counted from the bottom would light these.
    ExpectNear(PixelAt(10, 1136 - 21), off);
}

TEST_F(NullRendererTests, FractionalEdgesCoverPixelsByTheirCentres)
{
    renderer.BeginFrame(Color::Black());
    // Two half-transparent rects meeting at x = 10.5: no pixel is hit twice.
    renderer.DrawScreenTexture({0.4f, 0, 10.1f, 4}, white, {1, 1, 1, 0.5f});
    // The first rect ends at 0.4 + 10.1 = 10.5, exactly on the centre of pixel 10. Start edges
    // include a centre and end edges do not, so the pixel goes to this rect alone. Drawn twice, it
    // would read about 191 instead of 128.
    renderer.DrawScreenTexture({10.5f, 0, 10, 4}, white, {1, 1, 1, 0.5f});
    renderer.EndFrame();

    ExpectNear(PixelAt(0, 1), {128, 128, 128, 255}); // centre 0.5 is inside [0.4, 10.5)
    ExpectNear(PixelAt(10, 1), {128, 128, 128, 255}); // centre 10.5 belongs to the second rect only
    ExpectNear(PixelAt(19, 1), {128, 128, 128, 255});
    ExpectNear(PixelAt(20, 1), {0, 0, 0, 255}); // centre 20.5 is the second rect's open end
}

TEST_F(NullRendererTests, StretchedTexturesKeepTheirTopRowAtTheTop)
{
    Texture quadrants;
    ASSERT_TRUE(quadrants.SetPixels(2, 2,
        {
            255, 0, 0, 255, 0, 255, 0, 255, // top: red, green
            0, 0, 255, 255, 255, 255, 0, 255, // bottom: blue, yellow
        }));
    renderer.BeginFrame(Color::Black());
    renderer.DrawScreenTexture({100, 200, 100, 100}, quadrants, Color::White());
    renderer.EndFrame();

    // Near the corners the taps clamp to the edge texels: pure colours.
    ExpectNear(PixelAt(110, 210), {255, 0, 0, 255});
    // Each texel is stretched over 50 pixels, which puts the texel centres at x 125 and 175 and at
    // y 225 and 275. Samples outside those centres, such as 110 and 190, take no share of the
    // neighbouring texel.
    ExpectNear(PixelAt(190, 210), {0, 255, 0, 255});
    ExpectNear(PixelAt(110, 290), {0, 0, 255, 255});
    ExpectNear(PixelAt(190, 290), {255, 255, 0, 255});
    // Between texel centres the colours blend, as GL's linear filter does:
    // the middle of the top edge (between pixels 149 and 150) is half red,
    // half green.
    ExpectNear(PixelAt(149, 210), {128, 128, 0, 255}, 4);
    // The centre of pixel 150 is 150.5, so green weighs (150.5 - 125) / 50 = 0.51 and red 0.49.
    // That gives about 130 and 125 rather than an exact 128, hence the wider tolerance.
    ExpectNear(PixelAt(150, 210), {128, 128, 0, 255}, 4);
}

TEST_F(NullRendererTests, RectsPastTheScreenAreClippedAndDegenerateOnesDrawNothing)
{
    Texture empty;
    renderer.BeginFrame(Color::Black());
    // Reaches from -50 to 10, so only pixels 0 to 9 are visible in each direction.
    renderer.DrawScreenTexture({-50, -50, 60, 60}, white, {1, 0, 0, 1});
    // The far edge is beyond the range of an int, so it has to be limited to the screen before any
    // conversion; converting such a float is undefined behaviour.
    renderer.DrawScreenTexture({630, 1130, 1e30f, 1e30f}, white, {0, 1, 0, 1});
    renderer.DrawScreenTexture({0, 0, 0, 100}, white, Color::White());
    renderer.DrawScreenTexture({0, 0, -5, 100}, white, Color::White());
    // Every ordered comparison with NaN is false, so a test for width <= 0 alone would let this
    // rect through.
    renderer.DrawScreenTexture({0, 0, std::numeric_limits<float>::quiet_NaN(), 100}, white, Color::White());
    renderer.DrawScreenTexture({0, 0, 640, 1136}, empty, Color::White());
    renderer.EndFrame();

    // Only the two clipped but visible rects count. The zero, negative and NaN widths and the
    // texture without pixels are left out of the figure as well as out of the picture.
    EXPECT_EQ(renderer.drawCallCount(), 2);
    ExpectNear(PixelAt(0, 0), {255, 0, 0, 255});
    ExpectNear(PixelAt(9, 9), {255, 0, 0, 255});
    ExpectNear(PixelAt(10, 10), {0, 0, 0, 255});
    ExpectNear(PixelAt(639, 1135), {0, 255, 0, 255});
    ExpectNear(PixelAt(629, 1135), {0, 0, 0, 255});
}

TEST_F(NullRendererTests, DrawCallCountIsPerFinishedFrame)
{
    EXPECT_EQ(renderer.drawCallCount(), 0);
    renderer.BeginFrame(Color::Black());
    for (int i = 0; i < 3; ++i) {
        renderer.DrawScreenTexture({0, 0, 1, 1}, white, Color::White());
    }
    // Still the previous frame's figure until this one ends.
    EXPECT_EQ(renderer.drawCallCount(), 0);
    renderer.EndFrame();
    EXPECT_EQ(renderer.drawCallCount(), 3);

    renderer.BeginFrame(Color::Black());
    renderer.EndFrame();
    // A frame without draws replaces the 3 with 0 instead of adding to it, and it still counts as
    // a finished frame.
    EXPECT_EQ(renderer.drawCallCount(), 0);
    EXPECT_EQ(renderer.frameCount(), 2u);
}

class NullRendererFileTests : public NullRendererTests {
protected:
    void SetUp() override
    {
        // The process id and the test name together keep the folder apart from those of other
        // tests and of test runs going on at the same time.
        folder = std::filesystem::temp_directory_path()
            / ("render-tests-" + std::to_string(::getpid()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    // Removes the folder with everything in it, so tests need not delete the files they write.
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(NullRendererFileTests, NothingToReadOrSaveBeforeTheFirstFrame)
{
    // The odd starting values serve as markers: a failed ReadPixels must leave the caller's buffer
    // and sizes untouched.
    std::vector<std::uint8_t> rgba{1, 2, 3};
    int width = -1;
    int height = -1;
    EXPECT_FALSE(renderer.ReadPixels(rgba, width, height));
    EXPECT_EQ(rgba.size(), 3u);
    EXPECT_EQ(width, -1);
    EXPECT_FALSE(renderer.SavePng(folder / "none.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "none.png"));
}

TEST_F(NullRendererFileTests, SavedPngHoldsTheFrameTopRowFirst)
{
    renderer.BeginFrame({0, 0, 0.5f, 1});
    renderer.DrawScreenTexture({0, 0, 640, 100}, white, {1, 0, 0, 1});
    // This rect is centred, so it looks the same upside down. Only the red band at the top tells
    // the row order apart.
    renderer.DrawScreenTexture({160, 400, 320, 336}, white, {1, 1, 1, 0.5f});
    renderer.EndFrame();
    const std::filesystem::path file = folder / "frame.png";
    ASSERT_TRUE(renderer.SavePng(file));

    int width = 0;
    int height = 0;
    int channels = 0;
    // stb_image allocates the pixels itself, so they are released with stbi_image_free. The final
    // 4 asks for RGBA whatever the file stores, which matches the layout of ReadPixels.
    std::unique_ptr<stbi_uc, void (*)(void*)> loaded(
        stbi_load(file.string().c_str(), &width, &height, &channels, 4), stbi_image_free);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(width, 640);
    ASSERT_EQ(height, 1136);
    std::vector<std::uint8_t> frame;
    int frameWidth = 0;
    int frameHeight = 0;
    ASSERT_TRUE(renderer.ReadPixels(frame, frameWidth, frameHeight));
    // PNG is lossless, so every byte must match, alpha included. The size checks above make sure
    // that the loaded image is as long as the frame being compared.
    EXPECT_TRUE(std::equal(frame.begin(), frame.end(), loaded.get()));
    EXPECT_EQ(loaded.get()[0], 255); // the red band is the first row of the file

    // A folder that does not exist cannot take the file.
    EXPECT_FALSE(renderer.SavePng(folder / "missing" / "frame.png"));
}

} // namespace
} // namespace Engine
