/*
 * Draws one UI scene with the OpenGL renderer and again with the software renderer, then compares
 * the two frames byte by byte. The scene mixes a sliced sprite, a partly filled image, a mask and
 * text in several scripts, so different drawing paths are compared at once. Both renderers get the
 * same world and clear colour, which leaves the renderer as the only difference between the
 * frames.
 */
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Gui.h"
#include "engine/core/World.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

// Needs a display: run under xvfb-run; skips itself when there is none.
TEST(GlUiTests, GlAndSoftwareDrawTheSameTextAndImageFrame)
{
    SdlPlatform platform;
    if (!platform.HasDisplay()) {
        GTEST_SKIP() << "no display: run under xvfb-run -a -s \"-screen 0 1280x1024x24\"";
    }
    Window::Options options;
    options.hidden = true;
    Window* window = platform.OpenWindow(options);
    if (window == nullptr) {
        GTEST_SKIP() << "no OpenGL 3.3 window could be opened on this display";
    }
    // Declared after the platform and therefore destroyed before it. Keep this order, since the
    // renderer works with a window obtained from the platform.
    std::unique_ptr<GlRenderer> gl = GlRenderer::Create(window);
    ASSERT_NE(gl, nullptr);
    NullRenderer software;

    World world;
    GameObject& root = world.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    // Anchors and pivot are all zero, so x and y count from the parent's lower left corner. The
    // return type is spelled out because a deduced one would drop the reference.
    const auto element
        = [&world](const std::string& name, GameObject& parent, float x, float y, float w, float h) -> GameObject& {
        GameObject& object = world.CreateObject(name, &parent.transform());
        object.AddComponent<RectTransform>().Set({0, 0}, {0, 0}, {0, 0}, {x, y}, {w, h});
        return object;
    };
    auto frameTexture = std::make_shared<Texture>(24, 24, Color{0.9f, 0.8f, 0.2f, 1});
    std::vector<std::uint8_t> pixels = frameTexture->pixels();
    // Lowers the alpha of the middle 8 by 8 pixels and leaves the rim opaque. Pixels are four
    // bytes with alpha last, so pixel (8, 8) changes byte (8 * 24 + 8) * 4 + 3 = 803.
    for (int y = 8; y < 16; ++y) {
        for (int x = 8; x < 16; ++x) {
            pixels[static_cast<std::size_t>((y * 24 + x) * 4 + 3)] = 96;
        }
    }
    ASSERT_TRUE(frameTexture->SetPixels(24, 24, pixels));
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = frameTexture;
    sprite->rect = RectF{0, 0, 24, 24};

    Image& panel = element("Panel", root, 40, 500, 560, 400).AddComponent<Image>();
    panel.sprite = sprite;
    panel.type = Image::Type::Sliced;
    // Borders of 8 cut the 24 by 24 sprite into nine equal parts, and the middle one is exactly
    // the patch with the lowered alpha.
    panel.border = Vector4(8, 8, 8, 8);
    Image& ring = element("Ring", root, 420, 300, 160, 160).AddComponent<Image>();
    ring.type = Image::Type::Filled;
    ring.fillAmount = 0.37f;
    ring.color = Color{0.2f, 0.9f, 0.4f, 0.8f};
    GameObject& view = element("View", panel.gameObject(), 20, 20, 520, 360);
    view.AddComponent<RectMask2D>();
    // The label's rectangle reaches 40 below and 20 above the 360 high view, so it is larger than
    // the mask around it.
    Text& text = element("Label", view, 10, -40, 500, 420).AddComponent<Text>();
    text.text = "ゲームオーバー。動画を見てコンティニューしますか？ 계속하시겠습니까? Continue?";
    text.fontSize = 36;
    text.color = Color{1, 1, 1, 0.9f};
    text.alignment = Text::Alignment::MiddleCenter;

    std::vector<std::uint8_t> frames[2];
    // The order matters below: frames[0] is the OpenGL picture and frames[1] the software one.
    Renderer* targets[2] = {gl.get(), &software};
    for (int i = 0; i < 2; ++i) {
        targets[i]->BeginFrame(Color{0.1f, 0.15f, 0.3f, 1});
        Canvas::DrawAll(world, *targets[i]);
        targets[i]->EndFrame();
        int width = 0;
        int height = 0;
        ASSERT_TRUE(targets[i]->ReadPixels(frames[i], width, height));
    }
    // Pictures are written only when the variable is set, and before the comparison, so they are
    // there to look at when a check below fails.
    if (const char* folder = std::getenv("CUBERUN_PICTURE_DIR")) {
        gl->SavePng(std::string(folder) + "/gl-ui-frame.png");
        software.SavePng(std::string(folder) + "/software-ui-frame.png");
    }

    // Interiors agree to a level or two; only glyph and fill edges may
    // differ a little, by the GPU's filtering precision.
    int differing = 0;
    int worst = 0;
    long long inked = 0;
    for (std::size_t i = 0; i < frames[0].size(); ++i) {
        const int d = std::abs(static_cast<int>(frames[0][i]) - static_cast<int>(frames[1][i]));
        worst = std::max(worst, d);
        // Counts single channel values, not pixels. A difference of 6 still passes as equal and 7
        // is counted.
        differing += d > 6 ? 1 : 0;
        inked += frames[1][i] > 200 ? 1 : 0;
    }
    // The two limits work together: fewer than 400 values may be off by more than 6, and none of
    // them by 64 or more.
    EXPECT_LT(differing, 400) << "worst channel difference " << worst;
    EXPECT_LT(worst, 64);
    EXPECT_GT(inked, 20000) << "the frame is not empty";
    EXPECT_GE(gl->drawCallCount(), 3);
    // Equal counts mean that both renderers received the scene in the same number of draw calls,
    // not just that the pictures look alike.
    EXPECT_EQ(gl->drawCallCount(), software.drawCallCount());
}

} // namespace
} // namespace Engine
