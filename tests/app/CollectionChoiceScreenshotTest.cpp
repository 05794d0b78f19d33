// The design and background chosen on the collection screen, seen in the
// run: the real executable plays the first stage with two stored choices
// and the two pictures differ where the road and the background are.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "tests/support/TempFolder.h"

namespace {

using Client::Framework::Core::PlayerPrefsEx;

struct Shot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Pixels of the box [left, right) x [top, bottom) (rows counted from
    // the top) whose colour differs from the other shot's by more than
    // `threshold` on a channel.
    int Differing(const Shot& other, int left, int right, int top, int bottom, int threshold) const
    {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const std::size_t at
                    = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x))
                    * 4u;
                for (std::size_t c = 0; c < 3; ++c) {
                    if (std::abs(static_cast<int>(rgba[at + c]) - static_cast<int>(other.rgba[at + c])) > threshold) {
                        ++count;
                        break;
                    }
                }
            }
        }
        return count;
    }
};

bool _ReadPng(const std::filesystem::path& file, Shot& shot)
{
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &shot.width, &shot.height, &channels, 4);
    if (!data) {
        return false;
    }
    shot.rgba.assign(data, data + static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height) * 4u);
    stbi_image_free(data);
    return true;
}

int _RunCuberun(const std::string& arguments)
{
    const std::string command = std::string(CUBERUN_EXE) + " " + arguments + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A player past the first stage who has chosen `cube` and `background`.
Shot _PlayWithChoice(int cube, int background, bool headless)
{
    TestSupport::TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    const std::string dataArgument = " --data-dir " + data.string();
    EXPECT_EQ(_RunCuberun("--headless --frames 5" + dataArgument), 0);

    Engine::DataFolder::SetRoot(data);
    Engine::PlayerPrefs::Open(data / "prefs.db");
    PlayerPrefsEx::ResetForTests();
    PlayerPrefsEx::SetInt("ForwordStage", 1);
    PlayerPrefsEx::SetInt("CurrentStage", 1);
    // What every player owns from the first start, written here because the
    // short first run may end before the start-up writes it.
    PlayerPrefsEx::SetInt("BuiedCubeItem1", 1);
    PlayerPrefsEx::SetInt("BuiedBgItem1", 1);
    PlayerPrefsEx::SetInt("BuiedCubeItem" + std::to_string(cube), 1);
    PlayerPrefsEx::SetInt("BuiedBgItem" + std::to_string(background), 1);
    PlayerPrefsEx::SetInt("CurrentCubeSheetIndex", cube);
    PlayerPrefsEx::SetInt("CurrentBackGroundIndex", background);
    Engine::PlayerPrefs::Close();
    PlayerPrefsEx::ResetForTests();

    const int frame = 90;
    const std::filesystem::path png = std::filesystem::path(CUBERUN_BINARY_DIR) / "test-output"
        / ("collection_choice_" + std::to_string(cube) + "_" + std::to_string(background)
            + (headless ? "_headless" : "_window") + ".png");
    std::filesystem::create_directories(png.parent_path());
    const std::string args = std::string(headless ? "--headless " : "") + "--fixed-dt --frames " + std::to_string(frame)
        + dataArgument + " --screenshot " + png.string() + " --screenshot-frame " + std::to_string(frame);
    EXPECT_EQ(_RunCuberun(args), 0) << args;
    Shot shot;
    EXPECT_TRUE(_ReadPng(png, shot)) << png;
    return shot;
}

void _ExpectChoicesShow(bool headless)
{
    const Shot first = _PlayWithChoice(1, 1, headless);
    const Shot other = _PlayWithChoice(5, 8, headless);
    ASSERT_EQ(first.width, 640);
    ASSERT_EQ(first.height, 1136);
    ASSERT_EQ(other.width, first.width);
    ASSERT_EQ(other.height, first.height);
    // The background fills the top of the view; the road runs up the
    // middle below the runner, where the view shows nothing but cubes.
    EXPECT_GT(first.Differing(other, 0, first.width, 0, 250, 40), first.width * 250 / 4)
        << "the background follows the stored choice";
    EXPECT_GT(first.Differing(other, 280, 360, 720, 850, 40), 80 * 130 / 4) << "the road follows the stored design";
}

TEST(CollectionChoiceScreenshot, HeadlessRunDrawsTheChosenDesignAndBackground)
{
    _ExpectChoicesShow(true);
}

TEST(CollectionChoiceScreenshot, WindowDrawsTheChosenDesignAndBackground)
{
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display: run the suite through scripts/test (Xvfb) to see the window";
    }
    _ExpectChoicesShow(false);
}

} // namespace
