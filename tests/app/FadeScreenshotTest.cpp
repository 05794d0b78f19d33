// The boot fade, seen the way a player sees it: the real executable in a
// real window (under Xvfb in the test run), with a screenshot taken in the
// middle of the fade-out.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "tests/support/TempFolder.h"

namespace {

bool _ReadPng(const std::filesystem::path& file, std::vector<std::uint8_t>& rgba, int& width, int& height)
{
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!data) {
        return false;
    }
    rgba.assign(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    return true;
}

int _RunCuberun(const std::string& arguments)
{
    const std::string command = std::string(CUBERUN_EXE) + " " + arguments + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Shot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    int Red(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

Shot _Take(const TestSupport::TempFolder& folder, int frame, bool headless)
{
    const auto png = folder.path() / ("frame" + std::to_string(frame) + ".png");
    const std::string args = std::string(headless ? "--headless " : "") + "--fixed-dt --frames " + std::to_string(frame)
        + " --data-dir " + (folder.path() / "data").string() + " --screenshot " + png.string() + " --screenshot-frame "
        + std::to_string(frame);
    Shot shot;
    EXPECT_EQ(_RunCuberun(args), 0) << args;
    EXPECT_TRUE(_ReadPng(png, shot.rgba, shot.width, shot.height)) << png;
    return shot;
}

void _ExpectPartialWhiteCover(const Shot& shot)
{
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 1136);
    // With a fixed step of 1/60 s and the master-data cache in place, the
    // 0.25 s fade-out is under way at frame 8: a white cover at partial
    // opacity over the black scene, the same all over the screen.
    const int centre = shot.Red(320, 568);
    EXPECT_GT(centre, 60);
    EXPECT_LT(centre, 200);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{639, 1135}, std::pair{100, 900}}) {
        EXPECT_NEAR(shot.Red(x, y), centre, 2) << x << "," << y;
    }
}

/// A data folder after one whole first boot, so the master-data cache is in
/// place and the boot's fade starts in the first frames.
void _PrimeDataFolder(const TestSupport::TempFolder& folder)
{
    ASSERT_EQ(_RunCuberun("--headless --fixed-dt --frames 120 --data-dir " + (folder.path() / "data").string()), 0);
}

TEST(FadeScreenshot, WindowShowsThePartialWhiteCoverDuringTheBootFade)
{
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display: run the suite through scripts/test (Xvfb) to see the window";
    }
    TestSupport::TempFolder folder;
    _PrimeDataFolder(folder);
    _ExpectPartialWhiteCover(_Take(folder, 8, false));
    // Later the opening has revealed itself: no even cover any more.
    const Shot opened = _Take(folder, 40, false);
    bool uneven = false;
    for (auto [x, y] : {std::pair{0, 0}, std::pair{639, 1135}, std::pair{100, 900}, std::pair{320, 300}}) {
        uneven = uneven || std::abs(opened.Red(x, y) - opened.Red(320, 568)) > 8;
    }
    EXPECT_TRUE(uneven) << "the scene shows through once the fade is over";
}

TEST(FadeScreenshot, HeadlessRunDrawsTheSameCover)
{
    TestSupport::TempFolder folder;
    _PrimeDataFolder(folder);
    _ExpectPartialWhiteCover(_Take(folder, 8, true));
}

} // namespace
