// The debug interface drawn by the GL renderer through ImGui's OpenGL 3
// backend, read back from the design-sized picture. Needs a display
// (xvfb-run); skips itself when there is none.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/debugui/DebugGui.h"
#include "engine/debugui/DebugUi.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/GlRenderer.h"

namespace {

// Draws a red box and a text label in each GUI pass, at the places the test samples. The box spans
// x 100 to 300 and y 100 to 180, so (200, 140) is its centre and (50, 50) lies outside it.
class RedBox final : public Engine::Component {
public:
    void OnGUI() override
    {
        Engine::DebugGuiStyle red = Engine::DebugGuiStyle::BoxStyle();
        red.background = Engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
        Engine::DebugGui::Box({100, 100, 200, 80}, red);
        Engine::DebugGui::Label({100, 600, 100, 100}, "Mem: 1.00MB", Engine::DebugGuiStyle::ButtonStyle());
    }
};

TEST(DebugUiGlTest, TheGlRendererDrawsTheInterfaceOverTheFrame)
{
    Engine::Log::SetQuiet(true);
    auto platform = std::make_unique<Engine::SdlPlatform>();
    if (!platform->HasDisplay()) {
        GTEST_SKIP() << "no display: run under xvfb-run";
    }
    Engine::Window::Options options;
    options.hidden = true;
    Engine::Window* window = platform->OpenWindow(options);
    if (window == nullptr) {
        GTEST_SKIP() << "no OpenGL 3.3 window could be opened on this display";
    }
    std::unique_ptr<Engine::GlRenderer> renderer = Engine::GlRenderer::Create(window);
    ASSERT_NE(renderer, nullptr);
    {
        Engine::World world;
        Engine::DebugUi::SetTarget(renderer.get(), window);
        world.SetRenderHook([&] {
            // The GUI pass has to run between BeginFrame and EndFrame, so that the controls land
            // on top of the frame just cleared to black.
            renderer->BeginFrame(Engine::Color::Black());
            world.RunGuiPass();
            renderer->EndFrame();
        });
        Engine::GameObject::Create("box").AddComponent<RedBox>();
        world.StepFrames(3, 1.0f / 60.0f);

        std::vector<std::uint8_t> rgba;
        int width = 0;
        int height = 0;
        ASSERT_TRUE(renderer->ReadPixels(rgba, width, height));
        // Four bytes per pixel, stored row by row: with a width of 1000, pixel (200, 140) would
        // start at byte (140 * 1000 + 200) * 4 = 560800. Alpha is left out of the comparison.
        const auto pixel = [&](int x, int y) {
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
            return std::vector<int>{rgba[at], rgba[at + 1], rgba[at + 2]};
        };
        EXPECT_EQ(pixel(200, 140), (std::vector<int>{255, 0, 0}));
        EXPECT_EQ(pixel(50, 50), (std::vector<int>{0, 0, 0}));
        // Exact glyph pixels depend on font rasterising, so the test only counts pixels with red
        // above 200 inside the label's rectangle.
        int bright = 0;
        for (int y = 600; y < 700; ++y) {
            for (int x = 100; x < 200; ++x) {
                bright += pixel(x, y)[0] > 200 ? 1 : 0;
            }
        }
        EXPECT_GT(bright, 20) << "the label's text";
        world.SetRenderHook(nullptr);
    }
    // The target was given as raw pointers, so it is cleared before the renderer behind it is
    // destroyed.
    Engine::DebugUi::SetTarget(nullptr, nullptr);
    renderer.reset();
}

} // namespace
