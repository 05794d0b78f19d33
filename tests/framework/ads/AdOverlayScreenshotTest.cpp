// What the simulated network shows, in real pixels: the banner at the bottom
// of the safe area and the rewarded video with its countdown.

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ads/AdNetwork.h"
#include "engine/app/Gui.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/NullRenderer.h"
#include "framework/ads/AdMob.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::AdNetwork;

class AdOverlayPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        AdNetwork::ResetForTests();
        AdNetwork::Config config;
        config.loadSeconds = 0.2f;
        config.initializeSeconds = 0.1f;
        config.videoSeconds = 4.0f;
        AdNetwork::SetConfig(config);
        Engine::Gui::SetTarget(&renderer);
        world.SetRenderHook([this] {
            renderer.BeginFrame(Engine::Color::Black());
            world.RunGuiPass();
            renderer.EndFrame();
        });
        Client::Framework::AdMob::Instance().Initialize();
        world.StepFrames(60, 1.0f / 60.0f);
    }
    void TearDown() override
    {
        Engine::Gui::SetTarget(nullptr);
        Engine::Screen::SetSafeArea({});
        AdNetwork::ResetForTests();
    }

    /// Red, green, blue of a pixel (top-left origin).
    std::array<int, 3> Pixel(int x, int y)
    {
        std::vector<std::uint8_t> rgba;
        int w = 0;
        int h = 0;
        EXPECT_TRUE(renderer.ReadPixels(rgba, w, h));
        const auto* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        return {p[0], p[1], p[2]};
    }

    void Save(const std::string& name)
    {
        const auto folder = std::filesystem::path(CUBERUN_BINARY_DIR) / "test-pictures";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(renderer.SavePng(folder / (name + ".png")));
    }

    TestSupport::LogCapture log;
    Engine::NullRenderer renderer;
    Engine::World world;
};

TEST_F(AdOverlayPictures, BannerSitsAtTheBottomOfTheSafeArea)
{
    Engine::Screen::SetSafeArea({0.0f, 60.0f, 640.0f, 1016.0f}); // a home bar below
    Client::Framework::AdMob::Instance().RequestBanner();
    world.StepFrames(30, 1.0f / 60.0f);
    Save("ad_banner_safe_area");
    const Engine::RectF banner = AdNetwork::bannerRect();
    ASSERT_GT(banner.height, 0.0f);
    EXPECT_FLOAT_EQ(banner.y + banner.height, 1136.0f - 60.0f);
    // Inside the banner: its dark ground and its blue creative; below it, in
    // the home bar, and above it, the black game.
    const int bannerTop = static_cast<int>(banner.y);
    EXPECT_GT(Pixel(320, bannerTop + 20)[2], 120) << "the creative is blue";
    EXPECT_GT(Pixel(30, bannerTop + 20)[0], 200) << "the yellow ad badge";
    EXPECT_EQ(Pixel(320, 1136 - 30), (std::array<int, 3>{0, 0, 0})) << "nothing under the safe area";
    EXPECT_EQ(Pixel(320, bannerTop - 10), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(AdOverlayPictures, RewardedVideoCoversTheScreenWithACountdownAndAClose)
{
    Client::Framework::AdMob::Instance().ShowReward(Engine::Unowned([](bool) {}));
    world.StepFrames(60, 1.0f / 60.0f); // one of four seconds watched
    Save("ad_rewarded_overlay");
    ASSERT_EQ(AdNetwork::showingFullScreen(), "rewarded");
    // The countdown bar: full white where time is left, dim where it has run.
    const int barY = 1136 - 200 + 9;
    const auto left = Pixel(100, barY);
    const auto run = Pixel(530, barY);
    EXPECT_GT(left[0], 200);
    EXPECT_LT(run[0], left[0]);
    // The close button's cross is drawn in the top-right corner.
    const Engine::RectF close = AdNetwork::closeButtonRect();
    EXPECT_GT(Pixel(static_cast<int>(close.x + close.width / 2), static_cast<int>(close.y + close.height / 2))[0], 200);
    // The game under it is covered: the dark backdrop everywhere else.
    EXPECT_LT(Pixel(20, 600)[0], 40);
}

} // namespace
