/*
 * Checks three components that adjust UI elements: one mirrors and sizes a rect, one turns a mask
 * rect into the texture window of a RawImage, and one chooses which screen dimension the canvas
 * scaler follows. The fixture supplies a canvas, and the tests put their elements under it. Each
 * test calls the component directly and reads the engine object it drives, so no frames are
 * stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/rect/CanvasScalerObserver.h"
#include "framework/ui/rect/MaskObserver.h"
#include "framework/ui/rect/RectTransformBehaviour.h"

namespace Client::Framework {
namespace {

using Engine::RectF;
using Engine::Vector2;
using Engine::Vector3;

// Compares axis by axis, so a failure names the one that differs; the float comparison allows for
// rounding in the last places.
void ExpectVector(const Vector3& actual, const Vector3& expected)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

class RectObserverTests : public testing::Test {
protected:
    Engine::GameObject& Element(const char* name)
    {
        Engine::GameObject& object = world.CreateObject(name, &canvas.transform());
        object.AddComponent<Engine::RectTransform>();
        return object;
    }

    Engine::World world;
    // The lambda is called on the spot, so the reference is bound to a finished canvas. It uses
    // world, which must therefore stay declared above it.
    Engine::GameObject& canvas = [this]() -> Engine::GameObject& {
        Engine::GameObject& object = world.CreateObject("Canvas");
        object.AddComponent<Engine::Canvas>();
        return object;
    }();
};

TEST_F(RectObserverTests, FlipMirrorsTheStoredScaleOnTheRect)
{
    auto& behaviour = Element("Image").AddComponent<RectTransformBehaviour>();
    const Engine::Transform& t = behaviour.rectTransform().transform();

    behaviour.SetScale({2, 1, 1});
    // Mirroring negates x on the transform alone: the stored (2, 1, 1) appears as (-2, 1, 1).
    // Because scale() keeps the unmirrored value, a later SetScale or unflip starts from the right
    // sign.
    behaviour.SetFlip(true);
    EXPECT_TRUE(behaviour.flip());
    ExpectVector(t.localScale, {-2, 1, 1});
    behaviour.SetScale({3, 3, 1});
    ExpectVector(t.localScale, {-3, 3, 1});
    ExpectVector(behaviour.scale(), {3, 3, 1});
    behaviour.SetFlip(false);
    ExpectVector(t.localScale, {3, 3, 1});

    // The mirrored rect still covers the same screen area.
    behaviour.SetSize({100, 40});
    behaviour.SetPosition({10, 20});
    behaviour.SetFlip(true);
    EXPECT_EQ(behaviour.size(), Vector2(100, 40));
    EXPECT_EQ(behaviour.rectTransform().sizeDelta, Vector2(100, 40));
    EXPECT_EQ(behaviour.position(), Vector2(10, 20));
    // Width is 100 * 3 = 300. The centre lies 10 right of the middle of a 640 wide screen, at 330,
    // so the left edge is 330 - 150 = 180.
    const RectF screen = behaviour.rectTransform().screenRect();
    EXPECT_NEAR(screen.width, 300.0f, 0.01f);
    EXPECT_NEAR(screen.x, 320.0f + 10.0f - 150.0f, 0.01f);
}

TEST_F(RectObserverTests, MaskWindowFramesTheGivenRect)
{
    Engine::GameObject& object = Element("Mask");
    auto& raw = object.AddComponent<Engine::RawImage>();
    auto& mask = object.AddComponent<MaskObserver>();
    struct Case {
        RectF rect;
        RectF window;
    };
    // The window grows as the rect shrinks. In the second case 400 / 200 = 2 and 400 / 100 = 4,
    // and a centred window starts at 0.5 - 2 / 2 = -0.5 and 0.5 - 4 / 2 = -1.5.
    const Case cases[] = {
        {{0, 0, 400, 400}, {0, 0, 1, 1}},
        {{0, 0, 200, 100}, {-0.5f, -1.5f, 2, 4}},
        // W = 1: x = 0.5 - 0.5 - 0.5 * (320 / 320) / 2.
        {{320, -320, 400, 400}, {-0.25f, 0.25f, 1, 1}},
    };
    for (const Case& c : cases) {
        mask.SetRect(c.rect);
        EXPECT_NEAR(raw.uvRect.x, c.window.x, 1e-5f);
        EXPECT_NEAR(raw.uvRect.y, c.window.y, 1e-5f);
        EXPECT_NEAR(raw.uvRect.width, c.window.width, 1e-5f);
        EXPECT_NEAR(raw.uvRect.height, c.window.height, 1e-5f);
    }
    // A zero width cannot be divided by, so the rect is stored but the window stays as the last
    // case left it, 1 wide.
    mask.SetRect({0, 0, 0, 100});
    EXPECT_EQ(mask.rect.width, 0.0f);
    EXPECT_NEAR(raw.uvRect.width, 1.0f, 1e-5f) << "a zero size keeps the last window";
}

TEST_F(RectObserverTests, ScalerMatchesHeightUnlessTheScreenIsRelativelyTaller)
{
    auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
    scaler.referenceResolution = {640, 1136};
    auto& observer = canvas.AddComponent<CanvasScalerObserver>();
    EXPECT_EQ(scaler.matchWidthOrHeight, 1.0f) << "the design screen is 640 x 1136: quotient 1";
    struct Case {
        int width, height;
        float match;
    };
    // The reference ratio is 1136 / 640 = 1.775, and the screen's height over width counts as a
    // whole number: 1920 / 1080 gives 1, 2340 / 1080 gives 2, 1080 / 1920 gives 0. Just the 2
    // exceeds 1.775 and switches the match to width, 0.
    const Case cases[] = {{1080, 1920, 1.0f}, {1080, 2340, 0.0f}, {1920, 1080, 1.0f}, {1000, 1000, 1.0f}};
    for (const Case& c : cases) {
        observer.Apply(c.width, c.height);
        EXPECT_EQ(scaler.matchWidthOrHeight, c.match) << c.width << " x " << c.height;
    }
    // A reference wider than tall has aspect below 1: even a square screen
    // (quotient 1) is relatively taller.
    scaler.referenceResolution = {1136, 640};
    // The reference ratio is now 640 / 1136 = 0.563, which the quotient 1 exceeds.
    observer.Apply(1000, 1000);
    EXPECT_EQ(scaler.matchWidthOrHeight, 0.0f);
}

} // namespace
} // namespace Client::Framework
