// The run and the opening as a player sees them: the real executable in a
// real OpenGL window (under Xvfb in the test run), a screenshot taken at a
// chosen frame of a fixed-step run, and its pixels checked for what must be
// on screen. The pictures are kept under test-pictures/ for a look.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "tests/support/TempFolder.h"

namespace {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

struct Shot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Rgb At(int x, int y) const
    {
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2]};
    }
    // Pixels of the box [x0, x1) x [y0, y1) (top-left origin) for which
    // `test` holds.
    int Count(int x0, int y0, int x1, int y1, const std::function<bool(const Rgb&)>& test) const
    {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += test(At(x, y)) ? 1 : 0;
            }
        }
        return count;
    }
    Rgb Mean(int x0, int y0, int x1, int y1) const
    {
        long long r = 0;
        long long g = 0;
        long long b = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Rgb c = At(x, y);
                r += c.r;
                g += c.g;
                b += c.b;
            }
        }
        const long long n = static_cast<long long>(x1 - x0) * (y1 - y0);
        return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
    }
    // How many different colours (to 4 bits a channel) the picture holds.
    int Colours() const
    {
        std::vector<bool> seen(4096, false);
        int distinct = 0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
            const int key = (rgba[i] >> 4) << 8 | (rgba[i + 1] >> 4) << 4 | (rgba[i + 2] >> 4);
            if (!seen[static_cast<std::size_t>(key)]) {
                seen[static_cast<std::size_t>(key)] = true;
                ++distinct;
            }
        }
        return distinct;
    }
};

// The road's cubes: grey asphalt, whatever the light.
bool _Grey(const Rgb& c)
{
    const int high = std::max({c.r, c.g, c.b});
    const int low = std::min({c.r, c.g, c.b});
    return high - low < 22 && c.r > 60 && c.r < 200;
}

int _Distance(const Rgb& a, const Rgb& b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

int _Run(const std::string& arguments, const std::filesystem::path& output)
{
    const std::string command = std::string(CUBERUN_EXE) + " " + arguments + " > " + output.string() + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PlayScreenshot : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display: run the suite through scripts/test (Xvfb) to see the window";
        }
    }

    // Runs the game in its window for `frames` fixed steps from a fresh data
    // folder and returns the picture of the last one.
    Shot Take(const std::string& name, const std::string& arguments, int frames)
    {
        const auto png = folder.path() / (name + ".png");
        const std::string args = "--fixed-dt --frames " + std::to_string(frames) + " --data-dir "
            + (folder.path() / ("data-" + name)).string() + " --screenshot " + png.string() + " " + arguments;
        EXPECT_EQ(_Run(args, folder.path() / (name + ".log")), 0) << args;
        Shot shot;
        int channels = 0;
        unsigned char* data = stbi_load(png.c_str(), &shot.width, &shot.height, &channels, 4);
        if (data == nullptr) {
            ADD_FAILURE() << "no picture " << png;
            return shot;
        }
        shot.rgba.assign(data, data + static_cast<std::size_t>(shot.width) * shot.height * 4);
        stbi_image_free(data);
        const auto keep = std::filesystem::path(CUBERUN_BINARY_DIR) / "test-pictures";
        std::filesystem::create_directories(keep);
        std::filesystem::copy_file(
            png, keep / ("play_" + name + ".png"), std::filesystem::copy_options::overwrite_existing);
        EXPECT_EQ(shot.width, 640);
        EXPECT_EQ(shot.height, 1136);
        EXPECT_GT(shot.Colours(), 60) << name << " is not a blank or flat picture";
        return shot;
    }

    TestSupport::TempFolder folder;
};

TEST_F(PlayScreenshot, StageMidRunShowsTheRoadAgainstTheSky)
{
    // Stage 1 without input: four seconds in, the runner is still on the
    // flat start of the road.
    const Shot shot = Take("midrun", "--scene GameScene", 240);
    ASSERT_FALSE(shot.rgba.empty());
    // The road's cubes fill the lower middle; the band of sky above it holds
    // no road colour.
    EXPECT_GT(shot.Count(0, 500, 640, 1000, _Grey), 20000) << "the road";
    EXPECT_LT(shot.Count(0, 150, 640, 250, _Grey), 2000) << "the sky";
    // The runner stands on the road: its blue jacket against the warm sky.
    const auto jacket = [](const Rgb& c) { return c.b > 110 && c.b > c.r + 60 && c.b > c.g + 30; };
    EXPECT_GT(shot.Count(0, 450, 640, 760, jacket), 1500) << "the runner";
}

TEST_F(PlayScreenshot, FailurePanelShowsTheCountdownRing)
{
    // Stage 1 without input: pushed back by the first step up, then the
    // failure telop and the panel, about a second into its countdown.
    const Shot shot = Take("failed", "--scene GameScene", 620);
    ASSERT_FALSE(shot.rgba.empty());
    const auto orange = [](const Rgb& c) { return c.r > 220 && c.g > 110 && c.g < 190 && c.b < 70; };
    const auto green = [](const Rgb& c) { return c.g > 150 && c.r < 90 && c.b < 130 && c.b > 50; };
    const auto white = [](const Rgb& c) { return c.r > 225 && c.g > 225 && c.b > 210; };
    EXPECT_GT(shot.Count(140, 380, 500, 740, orange), 8000) << "the countdown ring";
    EXPECT_GT(shot.Count(200, 440, 440, 680, green), 20000) << "the continue button";
    EXPECT_GT(shot.Count(200, 480, 440, 650, white), 1000) << "the seconds left on it";
    EXPECT_GT(shot.Count(60, 180, 580, 300, white), 3000) << "the question above it";
}

TEST_F(PlayScreenshot, ClearTelopShowsOverTheRoad)
{
    // The bot clears stage 1; a run of that stage alone ends in the frame of
    // the clear, which tells when the clear telop is on screen.
    const auto log = folder.path() / "clear-probe.log";
    ASSERT_EQ(_Run("--headless --autoplay --stages 1 --data-dir " + (folder.path() / "probe").string(), log), 0);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    std::smatch found;
    const std::string all = text.str();
    ASSERT_TRUE(std::regex_search(all, found, std::regex("Frames run: ([0-9]+)"))) << all.substr(0, 2000);
    const int clearFrame = std::stoi(found[1].str());

    const Shot shot = Take("clear", "--autoplay --stages 1-2", clearFrame + 40);
    ASSERT_FALSE(shot.rgba.empty());
    const auto gold = [](const Rgb& c) { return c.r > 225 && c.g > 170 && c.g < 235 && c.b < 110; };
    EXPECT_GT(shot.Count(0, 290, 640, 490, gold), 4000) << "the clear caption in its band";
    EXPECT_GT(shot.Count(0, 500, 640, 1030, _Grey), 20000) << "the road under the runner";
}

TEST_F(PlayScreenshot, OpeningShowsItsFirstCaptionOverTheDimmedRoad)
{
    // The first caption stays up from about 3.4 to 4.4 seconds in.
    const Shot shot = Take("opening", "--scene OpeningScene", 235);
    ASSERT_FALSE(shot.rgba.empty());
    const auto bright = [](const Rgb& c) { return c.r > 200 && c.g > 195 && c.b > 180; };
    EXPECT_GT(shot.Count(40, 480, 600, 660, bright), 2500) << "the caption's letters";
    EXPECT_LT(shot.Count(0, 0, 640, 440, bright), 100) << "nothing else is bright under the veil";
    const Rgb veiled = shot.Mean(0, 0, 640, 200);
    EXPECT_LT(veiled.r + veiled.g + veiled.b, 150) << "the veil darkens the scene";
    // The road still shows through: the road's column differs from the
    // dark sky beside it.
    EXPECT_GT(_Distance(shot.Mean(260, 700, 380, 1000), shot.Mean(0, 700, 100, 800)), 20);
}

} // namespace
