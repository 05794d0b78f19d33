#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

namespace Engine {
namespace {

struct FitCase {
    int windowWidth;
    int windowHeight;
    Letterbox::Viewport expected;
};

// Worked out by hand: scale = min(w / 640, h / 1136), the fitting side fills
// the window, the other side is rounded and centred.
const FitCase FitCases[] = {
    {450, 800, {0, 0, 450, 799}}, // default window: a hair taller than the design
    {1280, 720, {437, 0, 406, 720}}, // landscape: wide side bars
    {640, 1136, {0, 0, 640, 1136}}, // the design itself: no bars
    {641, 1137, {0, 0, 641, 1137}}, // odd size close to the design
    {1000, 1000, {218, 0, 563, 1000}}, // square
    {333, 777, {0, 93, 333, 591}}, // tall and odd: bars top and bottom
    {0, 0, {0, 0, 1, 1}}, // a window reported as empty
};

TEST(LetterboxTests, FitsTheDesignIntoTheWindow)
{
    for (const FitCase& c : FitCases) {
        SCOPED_TRACE(testing::Message() << c.windowWidth << "x" << c.windowHeight);
        const Letterbox letterbox(c.windowWidth, c.windowHeight);
        EXPECT_EQ(letterbox.viewport(), c.expected);
    }
}

TEST(LetterboxTests, MapsViewportCornersAndCentreToDesignPixelsBottomLeftOrigin)
{
    for (const FitCase& c : FitCases) {
        SCOPED_TRACE(testing::Message() << c.windowWidth << "x" << c.windowHeight);
        const Letterbox letterbox(c.windowWidth, c.windowHeight);
        const Letterbox::Viewport& v = c.expected;
        const float left = static_cast<float>(v.x);
        const float top = static_cast<float>(v.y);
        const float right = static_cast<float>(v.x + v.width);
        const float bottom = static_cast<float>(v.y + v.height);
        const struct {
            glm::vec2 window;
            glm::vec2 design;
        } points[] = {
            {{left, top}, {0.0f, 1136.0f}},
            {{right, top}, {640.0f, 1136.0f}},
            {{left, bottom}, {0.0f, 0.0f}},
            {{right, bottom}, {640.0f, 0.0f}},
            {{(left + right) * 0.5f, (top + bottom) * 0.5f}, {320.0f, 568.0f}},
        };
        for (const auto& p : points) {
            const glm::vec2 design = letterbox.WindowToDesign(p.window);
            EXPECT_NEAR(design.x, p.design.x, 1e-3f);
            EXPECT_NEAR(design.y, p.design.y, 1e-3f);
            const glm::vec2 back = letterbox.DesignToWindow(design);
            EXPECT_NEAR(back.x, p.window.x, 1e-3f);
            EXPECT_NEAR(back.y, p.window.y, 1e-3f);
        }
    }
}

TEST(LetterboxTests, WindowPixelsMapToTheExpectedDesignPositions)
{
    // Window 1280 x 720: the picture is 406 wide starting at x 437.
    const Letterbox landscape(1280, 720);
    // The window's centre is the design's centre.
    EXPECT_NEAR(landscape.WindowToDesign({640.0f, 360.0f}).x, 320.0f, 1e-3f);
    EXPECT_NEAR(landscape.WindowToDesign({640.0f, 360.0f}).y, 568.0f, 1e-3f);
    // A quarter of the way down the window is three quarters up the design.
    EXPECT_NEAR(landscape.WindowToDesign({640.0f, 180.0f}).y, 852.0f, 1e-3f);
    // A click on the left bar lies left of the design screen, unclamped.
    EXPECT_LT(landscape.WindowToDesign({10.0f, 360.0f}).x, 0.0f);
    EXPECT_GT(landscape.WindowToDesign({1270.0f, 360.0f}).x, 640.0f);

    // The design-sized window maps 1:1 with y flipped.
    const Letterbox native(640, 1136);
    EXPECT_NEAR(native.WindowToDesign({100.0f, 100.0f}).x, 100.0f, 1e-4f);
    EXPECT_NEAR(native.WindowToDesign({100.0f, 100.0f}).y, 1036.0f, 1e-4f);
}

TEST(LetterboxTests, GlViewportOriginIsMeasuredFromTheBottom)
{
    const Letterbox tall(333, 777);
    // 93 rows of bar above, 777 - 93 - 591 = 93 below.
    EXPECT_EQ(tall.viewportYFromBottom(), 93);
    const Letterbox odd(300, 800); // picture 300 x 533, bars of 133 and 134
    EXPECT_EQ(odd.viewport().y, 133);
    EXPECT_EQ(odd.viewportYFromBottom(), 134);
}

} // namespace
} // namespace Engine
