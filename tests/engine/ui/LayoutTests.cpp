/*
 * Checks where the UI layout places rects on a 640 x 1136 screen whose origin is the bottom-left
 * corner, with y growing upwards. Each layout test builds its canvas and nested rects through the
 * fixture, changes anchors, transforms or the safe area, and reads the resulting rects back. No
 * frame is stepped, so a change has to be visible in the very next read. The safe area is set
 * through static calls and outlives a test, which is why the fixture resets it before and after.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SafeArea.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UiTest {
namespace {

using LayoutTests = UiFixture;

// Uses EXPECT rather than ASSERT, so one failure still reports all four components; the label
// tells which table row or step failed.
void ExpectRect(const RectF& actual, const RectF& expected, const char* label)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << label;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << label;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << label;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << label;
}

TEST_F(LayoutTests, AnchorsPivotAndOffsetsPlaceTheRectOnTheScreen)
{
    // Parent: a 400 x 200 panel whose bottom-left corner is at (100, 300).
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("Panel", canvas.gameObject(), 100, 300, 400, 200);
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        RectF screen;
    };
    // Size is added to the span between the anchors. In the second row both anchors sit at the
    // panel's top-right (500, 500), the offset moves the pivot to (490, 480), and a 60 x 40 rect
    // hanging from its own top-right corner starts at (430, 440). In the last row the anchors span
    // x 200 to 400, and pivot x 0 picks 200 as the point the position counts from.
    const Case cases[] = {
        {"centre anchor, centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
            {250, 375, 100, 50}},
        {"top-right anchor, top-right pivot, inset", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {60, 40}, {430, 440, 60, 40}},
        {"stretch, no offsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 300, 400, 200}},
        {"stretch, 10 px margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {110, 310, 380, 180}},
        {"stretch horizontally along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {100, 305, 400, 30}},
        {"anchors apart, pivot weights the anchor point", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0.5f}, {0, 0}, {0, 20},
            {200, 390, 200, 20}},
    };
    for (const Case& c : cases) {
        // The zero rect is a placeholder, as Set replaces the anchors, pivot, position and size
        // together.
        RectTransform& rect = MakeRect(c.name, panel.gameObject(), 0, 0, 0, 0);
        rect.Set(c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        ExpectRect(rect.screenRect(), c.screen, c.name);
    }
}

TEST_F(LayoutTests, RotationAndScaleOfTheTransformTurnTheRectAroundItsPivot)
{
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeRect("Turned", canvas.gameObject(), 0, 0, 0, 0);
    rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40});
    rect.transform().localRotation = EulerDegrees({0, 0, 90});
    // The scale applies along the rect's own axes before the turn, so it lengthens the 100 side to
    // 200, which then stands upright.
    rect.transform().localScale = Vector3(2, 1, 1);
    // 200 x 40 before turning, 40 x 200 after, centred on the screen.
    ExpectRect(rect.screenRect(), {300, 468, 40, 200}, "turned and scaled");
    EXPECT_TRUE(rect.ContainsScreenPoint({320, 560}));
    // This point is 92 above the centre (320, 568): within the turned half-height of 100, but far
    // outside the unturned half-height of 20. It would fail if the hit test ignored the rotation.
    EXPECT_TRUE(rect.ContainsScreenPoint({320, 660}));
    EXPECT_FALSE(rect.ContainsScreenPoint({400, 568})) << "inside the unturned rect only";
}

TEST_F(LayoutTests, MovingTheTransformMovesTheAnchoredPositionAndBack)
{
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeRect("Moved", canvas.gameObject(), 0, 0, 0, 0);
    rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 50});
    ASSERT_NEAR(rect.localPositionInParent().x, 10.0f, 0.01f);

    // A tween or script that moves the transform is seen by the layout.
    rect.transform().localPosition.x += 30.0f;
    // The centre anchor is at x 320, the anchored position has grown from 10 to 40, and half the
    // width of 50 leads to the left edge: 335.
    EXPECT_NEAR(rect.screenRect().x, 320 + 40 - 25, 0.01f);
    EXPECT_NEAR(rect.anchoredPosition.x, 40.0f, 0.01f);

    // And setting the anchored position is written back to the transform.
    rect.anchoredPosition = Vector2(-100, 0);
    // The result is not needed. The call makes the layout take in the new anchored position,
    // because localPosition is a plain field and reading it triggers nothing.
    rect.rect();
    EXPECT_NEAR(rect.transform().localPosition.x, -100.0f, 0.01f);
    EXPECT_NEAR(rect.screenRect().x, 320 - 100 - 25, 0.01f);
}

TEST_F(LayoutTests, CanvasScalerMatchesWidthHeightOrBetween)
{
    CanvasScaler scaler;
    scaler.referenceResolution = {640, 1136};
    struct Case {
        Vector2 screen;
        float match;
        float factor;
    };
    // Match 0 uses the width ratio and match 1 the height ratio. At 1080 x 1920 these are 1.6875
    // and about 1.6901, close but still told apart by the 1e-4 tolerance. Halfway, the ratios 2
    // and 1 give the square root of 2, a geometric mean, where a plain average would give 1.5.
    const Case cases[] = {
        {{640, 1136}, 0.0f, 1.0f},
        {{1080, 1920}, 0.0f, 1.6875f},
        {{1080, 1920}, 1.0f, 1920.0f / 1136.0f},
        {{1280, 1136}, 0.0f, 2.0f},
        {{1280, 1136}, 1.0f, 1.0f},
        {{1280, 1136}, 0.5f, std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.factor, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    // In this mode the factor comes from constantScaleFactor and not from the screen size.
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.constantScaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({640, 1136}), 2.0f);
    scaler.constantScaleFactor = 0.0f;
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({640, 1136}), 1.0f) << "a zero factor would divide by zero";
}

TEST_F(LayoutTests, ScaledCanvasLaysOutInReferenceUnitsAndStillCoversTheScreen)
{
    Canvas& canvas = MakeCanvas();
    CanvasScaler& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    // Exactly half the screen in both directions, so width and height agree on a factor of 2 and
    // the match setting has no influence.
    scaler.referenceResolution = {320, 568};
    EXPECT_NEAR(canvas.scaleFactor(), 2.0f, 1e-5f);
    EXPECT_NEAR(canvas.size().x, 320.0f, 0.01f);

    RectTransform& full = MakeRect("Full", canvas.gameObject(), 0, 0, 0, 0);
    full.StretchToParent();
    ExpectRect(full.screenRect(), {0, 0, 640, 1136}, "stretched child");
    RectTransform& box = MakeRect("Box", canvas.gameObject(), 10, 10, 50, 50);
    ExpectRect(box.screenRect(), {20, 20, 100, 100}, "reference units doubled");
}

TEST_F(LayoutTests, SafeAreaPanelFollowsTheSafeAreaWhenItChanges)
{
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("SafePanel", canvas.gameObject(), 0, 0, 0, 0);
    panel.gameObject().AddComponent<SafeArea>();
    RectTransform& header = MakeRect("Header", panel.gameObject(), 0, 0, 0, 0);
    // Stretched along the parent's top edge with the pivot on that edge, so the header follows
    // whenever the panel's top moves.
    header.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});

    ExpectRect(panel.screenRect(), {0, 0, 640, 1136}, "whole screen by default");
    // A notch of 88 at the top and a bar of 68 at the bottom.
    Screen::SetSafeArea({0, 68, 640, 1136 - 68 - 88});
    // The area is 1136 - 68 - 88 = 980 high and ends at y 1048, so the header of height 100 starts
    // at 948.
    ExpectRect(panel.screenRect(), {0, 68, 640, 980}, "inside the safe area");
    ExpectRect(header.screenRect(), {0, 948, 640, 100}, "children hang from the safe top");

    // Switched off before the safe area is reset; in the other order the panel would go back to
    // the whole screen.
    panel.gameObject().GetComponent<SafeArea>()->follow = false;
    Screen::SetSafeArea({});
    ExpectRect(panel.screenRect(), {0, 68, 640, 980}, "keeps its anchors when not following");
}

TEST_F(LayoutTests, SetSizeWithCurrentAnchorsAndOffsetsKeepTheOtherEdges)
{
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("Panel", canvas.gameObject(), 0, 0, 400, 200);
    RectTransform& rect = MakeRect("Rect", panel.gameObject(), 0, 0, 0, 0);
    rect.Set({0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    // The anchors already span 400, so a width of 150 means a size delta of -250. With pivot x 0
    // the left edge stays in place, and the height is untouched.
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    ExpectRect(rect.screenRect(), {0, 0, 150, 200}, "horizontal size against stretched anchors");

    rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The offsets are measured from the matching parent corners, so maximum values are negative
    // when insetting: the width is 400 - 10 - 30 = 360 and the height 200 - 20 - 40 = 140.
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    ExpectRect(rect.screenRect(), {10, 20, 360, 140}, "offsets inset each edge");
    // The minimum was set first, so reading it back also shows that setting the maximum left it
    // alone.
    EXPECT_NEAR(rect.offsetMin().x, 10.0f, 0.01f);
    EXPECT_NEAR(rect.offsetMax().y, -40.0f, 0.01f);
}

} // namespace
} // namespace Engine::UiTest
