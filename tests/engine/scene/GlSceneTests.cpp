/*
 * Draws scenes with GlRenderer in a hidden window and checks the pixels read back. Most tests hand
 * a new SceneFixture to a ScenePictures check, which holds the scene and its expectations; the
 * last two build their own scenes to count draw calls and to mix scene and interface drawing. The
 * fixture opens platform, window and renderer in that order, and skips the test where no display
 * or window is available.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/SdlPlatform.h"
#include "engine/render/GlRenderer.h"
#include "tests/engine/scene/SceneFixture.h"

namespace Engine::SceneTesting {
namespace {

class GlSceneTests : public testing::Test {
protected:
    void SetUp() override
    {
        platform = std::make_unique<SdlPlatform>();
        if (!platform->HasDisplay()) {
            GTEST_SKIP() << "no display: run under xvfb-run -a -s \"-screen 0 1280x1024x24\" to test the GL scene pass";
        }
        Window::Options options;
        options.hidden = true;
        window = platform->OpenWindow(options);
        if (window == nullptr) {
            GTEST_SKIP() << "no OpenGL 3.3 window could be opened on this display";
        }
        // Messages at error level or above are collected here and make the test fail in TearDown,
        // even when all the pixels were right.
        renderer = GlRenderer::Create(window, [this](int level, const std::string& message) {
            if (level >= LogLevel::Error) {
                errors.push_back(message);
            }
        });
        ASSERT_NE(renderer, nullptr);
    }

    // Also runs after a skipped SetUp, when renderer may still be null, which reset accepts. The
    // renderer goes first because its GL objects need the window's context, and because its
    // callback writes to errors.
    void TearDown() override
    {
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        renderer.reset();
        platform.reset();
    }

    std::unique_ptr<SdlPlatform> platform;
    Window* window = nullptr;
    std::unique_ptr<GlRenderer> renderer;
    std::vector<std::string> errors;
};

TEST_F(GlSceneTests, LitBoxShowsShadedFaces)
{
    SceneFixture scene;
    ScenePictures::LitBoxShowsShadedFaces(scene, *renderer);
}

TEST_F(GlSceneTests, NearerBoxWinsWhateverTheOrder)
{
    SceneFixture scene;
    ScenePictures::NearerBoxWinsWhateverTheOrder(scene, *renderer);
}

TEST_F(GlSceneTests, BoxCentresLandOnPredictedPixels)
{
    SceneFixture scene;
    ScenePictures::BoxCentresLandOnPredictedPixels(scene, *renderer);
}

TEST_F(GlSceneTests, SpritesShowUprightAndFlip)
{
    SceneFixture scene;
    ScenePictures::SpritesShowUprightAndFlip(scene, *renderer);
}

TEST_F(GlSceneTests, TransparentBoxesBlend)
{
    SceneFixture scene;
    ScenePictures::TransparentBoxesBlend(scene, *renderer);
}

TEST_F(GlSceneTests, ARoadOfCubesIsOneInstancedCallAndShowsEveryCube)
{
    SceneFixture scene;
    // All the cubes share this one material and the same box mesh, which is what lets them be
    // drawn as instances of a single call. Being unlit, they come out as exact yellow.
    const auto material = SceneFixture::Plain(Color{1, 1, 0, 1}, false);
    constexpr int Columns = 12;
    for (int column = 0; column < Columns; ++column) {
        // Every other cube is offset sideways so each one shows on its own.
        scene.AddBox(
            Vector3(column % 2 == 0 ? -1.5f : 1.5f, 0.0f, static_cast<float>(column)), material, Vector3(0.5f));
    }
    const auto rgba = scene.Render(*renderer);
    EXPECT_EQ(renderer->drawCallCount(), 1);
    EXPECT_EQ(renderer->sceneInstanceCount(), Columns);
    // Every position is checked because the counters alone would not show cubes drawn in the wrong
    // place.
    for (int column = 0; column < Columns; ++column) {
        const Vector3 centre(column % 2 == 0 ? -1.5f : 1.5f, 0.0f, static_cast<float>(column));
        EXPECT_EQ(scene.PixelOfWorld(rgba, centre), (Rgba{255, 255, 0, 255})) << "cube " << column;
    }
}

TEST_F(GlSceneTests, InterfaceDrawsOverTheScene)
{
    SceneFixture scene;
    scene.AddBox(Vector3(0.0f), SceneFixture::Plain(Color{1, 0, 0, 1}, false), Vector3(3.0f));
    renderer->BeginFrame(Color::Black());
    scene.pass.Draw(*renderer);
    // Covers x 300 to 340 and y 548 to 588, centred on (320, 568), the middle of the 640 x 1136
    // picture.
    renderer->DrawScreenTexture(RectF{300, 548, 40, 40}, *Texture::White(), Color{0, 0, 1, 1});
    renderer->EndFrame();
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(renderer->ReadPixels(rgba, width, height));
    EXPECT_EQ(SceneFixture::PixelAt(rgba, 320, 568), (Rgba{0, 0, 255, 255}));
    // Below the blue square but still on the red box, so the scene must remain visible around the
    // interface.
    EXPECT_EQ(SceneFixture::PixelAt(rgba, 320, 620), (Rgba{255, 0, 0, 255}));
    // One call for the scene's box and one for the interface quad.
    EXPECT_EQ(renderer->drawCallCount(), 2);
}

} // namespace
} // namespace Engine::SceneTesting
