/*
 * Draws frames with GlRenderer in a real OpenGL window and checks the resulting pixels, the draw
 * and upload counters, shader build errors and the picture's place in the window. SetUp builds
 * platform, window and renderer in that order and skips the test where no display or context is
 * available; TearDown releases the renderer before the platform and fails the test if errors were
 * logged. Pixels come either from ReadPixels, at the fixed design size, or from CapturingSurface,
 * which sits between renderer and window and copies the window's buffer. NullRenderer serves as
 * the reference picture for one frame.
 */
#include <array>
#include <memory>

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"

namespace Engine {
namespace {

using Rgba = std::array<int, 4>;

constexpr const char* NoDisplay
    = "no display: run under xvfb-run -a -s \"-screen 0 1280x1024x24\" to test the GL renderer";

class GlRendererTests : public testing::Test {
protected:
    void SetUp() override
    {
        platform = std::make_unique<SdlPlatform>();
        // A skip leaves SetUp at once and the test body does not run, but TearDown still does. It
        // therefore has to work with a null window and renderer.
        if (!platform->HasDisplay()) {
            GTEST_SKIP() << NoDisplay;
        }
        Window::Options options;
        options.hidden = true;
        window = platform->OpenWindow(options);
        if (window == nullptr) {
            GTEST_SKIP() << "no OpenGL 3.3 window could be opened on this display";
        }
        // Messages at Error level or above are kept for TearDown, which fails the test on them;
        // lower levels are only printed.
        renderer = GlRenderer::Create(window, [this](int level, const std::string& message) {
            if (level >= LogLevel::Error) {
                errors.push_back(message);
            } else {
                std::printf("%s\n", message.c_str());
            }
        });
        ASSERT_NE(renderer, nullptr);
    }

    void TearDown() override
    {
        // The streamed part is evaluated only when the check fails, so front() is never called on
        // an empty vector.
        EXPECT_TRUE(errors.empty()) << errors.front();
        // The renderer goes first because its GL objects live in the context of the platform's
        // window.
        renderer.reset();
        platform.reset();
    }

    // Expects tightly packed RGBA rows of 640 pixels, top row first. Pixel 5,5 starts at byte (5 *
    // 640 + 5) * 4 = 12820.
    static Rgba PixelOf(const std::vector<std::uint8_t>& rgba, int x, int y)
    {
        const std::size_t at = (static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }

    // Reads the whole frame back on every call. The size checks guard the fixed row length in
    // PixelOf; they are EXPECTs because an ASSERT cannot be used in a function that returns a
    // value.
    Rgba PixelAt(Renderer& from, int x, int y)
    {
        std::vector<std::uint8_t> rgba;
        int width = 0;
        int height = 0;
        EXPECT_TRUE(from.ReadPixels(rgba, width, height));
        EXPECT_EQ(width, 640);
        EXPECT_EQ(height, 1136);
        return PixelOf(rgba, x, y);
    }

    // The pump feeds the current world's input.
    World world;
    std::unique_ptr<SdlPlatform> platform;
    // Obtained from the platform and not owned here, so it must not be used after platform is
    // reset.
    Window* window = nullptr;
    std::unique_ptr<GlRenderer> renderer;
    std::vector<std::string> errors;
};

void ExpectNear(const Rgba& actual, const Rgba& expected, int tolerance)
{
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
    }
}

// Half of 255 is 127.5, which may round either way, hence the tolerance of 1. Alpha stays at 255
// because the background is opaque: 0.5 + 1 * 0.5 = 1. The two opposite corners show that the quad
// covers the whole frame.
TEST_F(GlRendererTests, HalfTransparentWhiteQuadReadsBackAsMidGrey)
{
    EXPECT_FALSE(renderer->SavePng("unused.png")) << "no frame has been drawn yet";
    renderer->BeginFrame(Color::Black());
    renderer->DrawScreenTexture({0, 0, 640, 1136}, *Texture::White(), {1, 1, 1, 0.5f});
    renderer->EndFrame();
    EXPECT_EQ(renderer->drawCallCount(), 1);
    for (const auto& [x, y] : {std::pair{0, 0}, {639, 1135}, {320, 568}}) {
        ExpectNear(PixelAt(*renderer, x, y), {128, 128, 128, 255}, 1);
    }
}

// The same frame drawn by GL and by the software renderer must agree: that
// pins down GL's origin, row order, tinting and blending.
TEST_F(GlRendererTests, MatchesTheSoftwareRendererOnTheSameFrame)
{
    Texture quadrants;
    // Two rows of two texels, top row first: red and green above, blue and yellow below. With four
    // different colours, a flipped or mirrored texture cannot pass unnoticed.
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
    NullRenderer software;
    // The casts give both list elements the same type; without them the type of the list could not
    // be deduced.
    for (Renderer* target : {static_cast<Renderer*>(renderer.get()), static_cast<Renderer*>(&software)}) {
        target->BeginFrame({0.1f, 0.2f, 0.3f, 1});
        target->DrawScreenTexture({10, 20, 200, 100}, *Texture::White(), {1, 0.5f, 0, 1});
        target->DrawScreenTexture({100, 400, 200, 200}, quadrants, Color::White());
        target->DrawScreenTexture({50, 50, 300, 500}, *Texture::White(), {0, 0, 1, 0.25f});
        target->EndFrame();
    }
    std::vector<std::uint8_t> gl;
    std::vector<std::uint8_t> sw;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(renderer->ReadPixels(gl, width, height));
    ASSERT_TRUE(software.ReadPixels(sw, width, height));
    // Rect edges, texel seams and the blended middle of the stretched texture.
    const std::pair<int, int> samples[] = {{5, 5}, {10, 20}, {209, 119}, {210, 120}, {150, 60}, {100, 400}, {99, 400},
        {150, 450}, {199, 499}, {200, 500}, {250, 550}, {299, 599}, {175, 425}, {600, 1100}};
    // The first rect covers x 10 to 209 and y 20 to 119, so 209,119 is its last pixel and 210,120
    // lies just outside. 199,499 and 200,500 lie on either side of the texture's middle, where all
    // four texels mix. The tolerance of 2 leaves room for different rounding in blending and
    // filtering.
    for (const auto& [x, y] : samples) {
        SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
        ExpectNear(PixelOf(gl, x, y), PixelOf(sw, x, y), 2);
    }
}

TEST_F(GlRendererTests, UploadsTexturesOnFirstUseAndWhenTheirPixelsChange)
{
    // As a local, the texture is destroyed at the end of the test body, while its renderer is
    // still alive. TextureOutlivesTheRendererThatUploadedIt covers the opposite order.
    Texture swatch(1, 1, {1, 0, 0, 1});
    const auto drawFrame = [&] {
        renderer->BeginFrame(Color::Black());
        renderer->DrawScreenTexture({0, 0, 64, 64}, swatch, Color::White());
        renderer->EndFrame();
    };
    drawFrame();
    drawFrame();
    // The counter runs on across frames: two frames with unchanged pixels make one upload, and the
    // SetPixels below leads to exactly one more.
    EXPECT_EQ(renderer->textureUploadCount(), 1u);
    ExpectNear(PixelAt(*renderer, 32, 32), {255, 0, 0, 255}, 0);

    ASSERT_TRUE(swatch.SetPixels(1, 1, {0, 255, 0, 255}));
    drawFrame();
    EXPECT_EQ(renderer->textureUploadCount(), 2u);
    ExpectNear(PixelAt(*renderer, 32, 32), {0, 255, 0, 255}, 0);
}

TEST_F(GlRendererTests, TextureOutlivesTheRendererThatUploadedIt)
{
    // Held by pointer so that the test can destroy it at a chosen moment, after the renderer.
    auto swatch = std::make_unique<Texture>(1, 1, Color{0, 0, 1, 1});
    renderer->BeginFrame(Color::Black());
    renderer->DrawScreenTexture({0, 0, 8, 8}, *swatch, Color::White());
    renderer->EndFrame();

    // A second renderer in the same context (a restarted render path) must
    // not use the first one's GPU copy.
    renderer = GlRenderer::Create(window);
    // The assignment creates the new renderer before it destroys the old one, so both shared the
    // context for a moment. The new one was given no log callback, so its messages do not reach
    // errors.
    ASSERT_NE(renderer, nullptr);
    renderer->BeginFrame(Color::Black());
    renderer->DrawScreenTexture({0, 0, 8, 8}, *swatch, Color::White());
    renderer->EndFrame();
    // A fresh renderer counts from zero, so 1 proves that it uploaded the texture itself instead
    // of taking over the earlier copy.
    EXPECT_EQ(renderer->textureUploadCount(), 1u);
    ExpectNear(PixelAt(*renderer, 4, 4), {0, 0, 255, 255}, 0);

    renderer.reset();
    swatch.reset(); // after its renderer: must not touch GL
}

TEST_F(GlRendererTests, ReadBackStaysAtDesignSizeWhenTheWindowIsResized)
{
    SDL_SetWindowSize(SDL_GetWindowFromID(window->id()), 1280, 720);
    platform->PumpEvents();
    renderer->BeginFrame(Color::Black());
    renderer->DrawScreenTexture({0, 0, 320, 1136}, *Texture::White(), Color::White());
    renderer->EndFrame();
    // The quad fills the left half of the design, so its edge must fall between columns 319 and
    // 320 whatever the window size. PixelAt also checks that the read-back is still 640 x 1136.
    ExpectNear(PixelAt(*renderer, 319, 10), {255, 255, 255, 255}, 0);
    ExpectNear(PixelAt(*renderer, 320, 10), {0, 0, 0, 255}, 0);
}

TEST_F(GlRendererTests, ShaderErrorsNameTheProgramStageAndDriverMessage)
{
    // Collected apart from the fixture's errors, because the failures provoked here are expected
    // and must not make TearDown fail.
    std::vector<std::string> lines;
    const LogFunction capture = [&lines](int level, const std::string& message) {
        EXPECT_EQ(level, LogLevel::Error);
        lines.push_back(message);
    };
    const std::string vertex = "#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n";
    const std::string broken = "#version 330 core\nout vec4 color;\nvoid main() { color = undefinedThing; }\n";

    // A failed build returns an empty optional and logs one line. Compiling needs a current GL
    // context, which is why this test uses the fixture although it never draws.
    EXPECT_FALSE(GlProgram::Build("Broken", vertex, broken, capture).has_value());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[Broken]"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("fragment"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("undefinedThing"), std::string::npos) << "the driver's message is kept: " << lines[0];

    // Stages that compile but do not fit together fail at the link.
    lines.clear();
    const std::string noMain = "#version 330 core\nout vec4 color;\nvoid paint() { color = vec4(1.0); }\n";
    EXPECT_FALSE(GlProgram::Build("NoMain", vertex, noMain, capture).has_value());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("linking failed"), std::string::npos) << lines[0];

    lines.clear();
    EXPECT_TRUE(
        GlProgram::Build("Fine", vertex, "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n", capture));
    EXPECT_TRUE(lines.empty());
}

// Reads what the renderer put into the window's back buffer just before it
// is shown, then lets the window present it.
class CapturingSurface final : public RenderSurface {
public:
    explicit CapturingSurface(Window& window)
        : window(window)
    {
    }
    glm::ivec2 DrawableSize() const override { return window.DrawableSize(); }
    // The copy has to happen before window.Present(), because the content of the back buffer is
    // undefined after a swap.
    void Present() override
    {
        // Asked for anew each time, so that the buffer fits even if the window changed size
        // between frames.
        size = window.DrawableSize();
        pixels.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
        // Framebuffer 0 is the window's own; another one may still be bound for reading after the
        // renderer's work.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // Window-less surfaces (SDL's offscreen driver) are single-buffered.
        GLboolean doubleBuffered = GL_TRUE;
        glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
        glReadBuffer(doubleBuffered ? GL_BACK : GL_FRONT);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        window.Present();
    }
    /// Top-left origin, like the window's own coordinates.
    Rgba At(int x, int y) const
    {
        // glReadPixels delivers the bottom row first, so y is turned round: in a window 720 high,
        // y 5 is read from row 714. Valid only after a Present(), since pixels is empty until
        // then.
        const std::size_t at = (static_cast<std::size_t>(size.y - 1 - y) * static_cast<std::size_t>(size.x)
                                   + static_cast<std::size_t>(x))
            * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }

    Window& window;
    glm::ivec2 size{0};
    std::vector<std::uint8_t> pixels;
};

TEST_F(GlRendererTests, PresentsTheFrameLetterboxedIntoTheWindow)
{
    if (std::string(SDL_GetCurrentVideoDriver()) == "offscreen") {
        GTEST_SKIP() << "SDL's offscreen driver keeps its first surface size when the window is resized";
    }
    // A hidden window owns no pixels on screen, so its back buffer reads black.
    SDL_ShowWindow(SDL_GetWindowFromID(window->id()));
    SDL_SetWindowSize(SDL_GetWindowFromID(window->id()), 1280, 720);
    platform->PumpEvents();
    if (window->DrawableSize() != glm::ivec2(1280, 720)) {
        GTEST_SKIP() << "the display did not resize the window";
    }
    CapturingSurface capture(*window);
    renderer.reset();
    renderer = GlRenderer::Create(&capture);
    ASSERT_NE(renderer, nullptr);
    // The window is mapped asynchronously; until then its buffer reads black.
    for (int frame = 0; frame < 30 && (frame < 2 || capture.At(640, 360)[0] == 0); ++frame) {
        // The loop condition calls capture.At() only once two frames have been drawn, when there
        // are pixels to index. It ends as soon as the window's centre is no longer black, and
        // after 30 frames at the latest.
        platform->PumpEvents();
        renderer->BeginFrame(Color::White());
        renderer->DrawScreenTexture({0, 0, 640, 100}, *Texture::White(), {1, 0, 0, 1});
        renderer->EndFrame();
    }

    // The picture is 406 x 720 at x 437; the bars either side stay black.
    ExpectNear(capture.At(436, 360), {0, 0, 0, 255}, 0);
    ExpectNear(capture.At(437, 360), {255, 255, 255, 255}, 0);
    // The picture starts at 437 and is 406 wide, so 842 is its last column and 843 the first of
    // the right bar.
    ExpectNear(capture.At(842, 360), {255, 255, 255, 255}, 0);
    ExpectNear(capture.At(843, 360), {0, 0, 0, 255}, 0);
    // The design's top band is at the window's top.
    ExpectNear(capture.At(640, 5), {255, 0, 0, 255}, 0);
    // The red band is 100 design pixels high, about 63 window rows at a scale of 720 / 1136. Row 5
    // lies inside it and row 715 far below, so an upside-down picture would fail both checks.
    ExpectNear(capture.At(640, 715), {255, 255, 255, 255}, 0);
}

TEST_F(GlRendererTests, PointerEventsAreMappedThroughTheWindowsLetterbox)
{
    SDL_Window* sdlWindow = SDL_GetWindowFromID(window->id());
    SDL_SetWindowSize(sdlWindow, 1280, 720);
    platform->PumpEvents();
    // Size() rather than DrawableSize(), because SDL gives mouse positions in window coordinates,
    // which differ from pixels on high-density displays.
    const glm::ivec2 size = window->Size();
    if (size != glm::ivec2(1280, 720)) {
        GTEST_SKIP() << "the display did not resize the window (" << size.x << "x" << size.y << ")";
    }
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    // Ties the click to this window, whose letterbox has to be used for the mapping.
    event.button.windowID = window->id();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.x = 437; // left edge of the picture, a quarter down the window
    event.button.y = 180;
    SDL_PushEvent(&event);
    platform->PumpEvents();
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_NEAR(Input::mousePosition().x, 0.0f, 1e-3f);
    // y 180 of 720 is a quarter of the way down, so three quarters of the design lie below it:
    // 0.75 * 1136 = 852.
    EXPECT_NEAR(Input::mousePosition().y, 852.0f, 1e-3f);
}

} // namespace
} // namespace Engine
