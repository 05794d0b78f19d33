// The same dialog drawn through OpenGL: it must look like the software
// frame the headless tests check. Needs a display (xvfb-run); skips itself
// when there is none.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/SdlPlatform.h"
#include "engine/render/GlRenderer.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/dialog/DialogManager.h"
#include "game/layouts/dialogs/DialogLayout.h"
#include "tests/framework/ui/dialog/DialogTestWorld.h"

namespace {

class DialogGlTest : public DialogTestWorld { };

// Draws one finished dialog with both renderers and compares the pixels. A machine without a
// usable display skips the test, so a pass elsewhere needs a real window.
TEST_F(DialogGlTest, GlDrawsTheYesNoDialogLikeTheSoftwareRenderer)
{
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display: run under xvfb-run";
    }
    Engine::SdlPlatform platform;
    if (!platform.HasDisplay()) {
        GTEST_SKIP() << "no display: run under xvfb-run";
    }
    Engine::Window::Options options;
    options.hidden = true;
    Engine::Window* window = platform.OpenWindow(options);
    if (window == nullptr) {
        GTEST_SKIP() << "no OpenGL 3.3 window could be opened on this display";
    }
    std::unique_ptr<Engine::GlRenderer> gl = Engine::GlRenderer::Create(window);
    // From here on a failure counts: the window opened, so a missing renderer is no longer the
    // machine's lack of a display.
    ASSERT_NE(gl, nullptr);

    auto& manager = Client::Game::DialogLayout::Build();
    Step();
    // The text mixes Japanese and Korean, so both renderers must handle the glyphs of both
    // scripts.
    manager.ShowYesNoDialog("お知らせ / 확인",
        "新しいステージが開放されました。「ゾンビの街」に挑戦しよう！ 동영상을 보고 이어서 하시겠습니까?", nullptr);
    Engine::GameObject& dialog = manager.yesNoDialog->gameObject();
    ASSERT_GE(StepUntil([&] { return dialog.activeSelf() && StateOf(dialog) == "Open"; }), 0);
    // Lets the opening animation settle before anything is drawn.
    Step(30);

    std::vector<std::uint8_t> frames[2];
    // Index 0 is OpenGL and index 1 is software. The world is not stepped between the two
    // drawings, so both show the same moment.
    Engine::Renderer* targets[2] = {gl.get(), &renderer};
    for (int i = 0; i < 2; ++i) {
        targets[i]->BeginFrame(Engine::Color::Black());
        Engine::Canvas::DrawAll(*world, *targets[i]);
        targets[i]->EndFrame();
        int width = 0;
        int height = 0;
        ASSERT_TRUE(targets[i]->ReadPixels(frames[i], width, height));
    }
    SavePicture("dialog_yesno_gl");
    gl->SavePng(std::filesystem::path(CUBERUN_BINARY_DIR) / "test-pictures" / "dialog_yesno_gl_window.png");

    ASSERT_EQ(frames[0].size(), frames[1].size());
    int differing = 0;
    long long inked = 0;
    // Compares single bytes, not whole pixels. One byte in 200 may differ by more than 24, so a
    // million bytes allow fewer than 5000.
    for (std::size_t i = 0; i < frames[0].size(); ++i) {
        const int d = std::abs(static_cast<int>(frames[0][i]) - static_cast<int>(frames[1][i]));
        differing += d > 24 ? 1 : 0;
        inked += frames[0][i] > 200 ? 1 : 0;
    }
    // Only glyph edges may differ a little.
    EXPECT_LT(differing, static_cast<int>(frames[0].size() / 200));
    // Two empty frames would match perfectly, so enough bright bytes are required as well.
    EXPECT_GT(inked, 5000) << "the GL frame shows the dialog";
}

} // namespace
