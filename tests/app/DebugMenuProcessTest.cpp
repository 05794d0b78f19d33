// The debug tools as a developer and a player meet them: the real
// executable, its stage select screen, taps played in at given frames. A
// development build jumps to stage 50 from the debug menu and the bot plays
// that stage; a release build shows no debug button and takes no such tap.
// Under a display (scripts/test runs Xvfb) the window's pictures of the
// button, the open menu and the log window are written for review.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

struct ProcessRun {
    int exitCode = -1;
    std::string output;
};

ProcessRun _Cuberun(const std::string& arguments)
{
    const std::string command = std::string(CUBERUN_EXE) + " " + arguments + " 2>&1";
    ProcessRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.output.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// Pixels of the box [left, right) x [top, bottom) within `tolerance` of
    /// `rgb` on every channel.
    int Near(int left, int top, int right, int bottom, std::array<int, 3> rgb, int tolerance) const
    {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
                bool near = true;
                for (std::size_t c = 0; c < 3; ++c) {
                    near = near && std::abs(static_cast<int>(rgba[at + c]) - rgb[c]) <= tolerance;
                }
                count += near ? 1 : 0;
            }
        }
        return count;
    }
    /// Rows of the box holding a bright pixel (text).
    int InkedRows(int left, int top, int right, int bottom) const
    {
        int rows = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
                if (rgba[at] > 170 && rgba[at + 1] > 170 && rgba[at + 2] > 170) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    }
};

bool _Read(const std::filesystem::path& file, Picture& picture)
{
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
    if (!data) {
        return false;
    }
    picture.rgba.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 4);
    stbi_image_free(data);
    return true;
}

// Where the stage select screen's debug controls and frames are, in GUI
// coordinates (the panel's layout: 96 % of the screen, rows of four).
constexpr const char* CornerButton = "55 30";
constexpr const char* ForwardStageField = "385 138";
constexpr const char* ForwardStageButton = "534 138";
constexpr const char* DebugLogButton = "385 89";
// The frame of stage 50: the twentieth of the second page.
constexpr const char* Stage50 = "565 618";
// The statistics line's face (the debug button style) and the screen's
// background under it.
constexpr std::array<int, 3> StatisticsFace{84, 89, 102};

class DebugMenuProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataDir = folder.path() / "data";
        ASSERT_EQ(_Cuberun("--headless --frames 5 --data-dir " + dataDir.string()).exitCode, 0);
        pictures = std::filesystem::path(CUBERUN_BINARY_DIR) / "test-output";
        std::filesystem::create_directories(pictures);
    }

    void TearDown() override
    {
        Engine::PlayerPrefs::Close();
        PlayerPrefsEx::ResetForTests();
    }

    std::string Script(const std::string& name, const std::string& lines)
    {
        const std::filesystem::path file = folder.path() / (name + ".txt");
        std::ofstream(file) << lines;
        return file.string();
    }

    /// The stage select screen, first, in `mode` ("--dev", "" or more).
    ProcessRun StageSelect(
        const std::string& mode, int frames, const std::string& script, const std::string& extra = "")
    {
        return _Cuberun(mode + " --fixed-dt --scene StageSelectScene --frames " + std::to_string(frames)
            + " --data-dir " + dataDir.string() + (script.empty() ? "" : " --input-script " + script) + " " + extra);
    }

    int SavedInt(const std::string& key)
    {
        Engine::DataFolder::SetRoot(dataDir);
        Engine::PlayerPrefs::Open(dataDir / "prefs.db");
        PlayerPrefsEx::ResetForTests();
        const int value = PlayerPrefsEx::GetInt(key);
        Engine::PlayerPrefs::Close();
        PlayerPrefsEx::ResetForTests();
        return value;
    }

    std::string JumpToStage50()
    {
        return Script("jump",
            std::string("20 tap ") + CornerButton + "\n24 tap " + ForwardStageField + "\n26 text 50\n28 tap "
                + ForwardStageButton + "\n100 tap " + Stage50 + "\n");
    }

    TestSupport::TempFolder folder;
    std::filesystem::path dataDir;
    std::filesystem::path pictures;
};

TEST_F(DebugMenuProcess, ADevelopmentBuildJumpsToStage50FromTheDebugMenuAndPlaysIt)
{
    const ProcessRun run = StageSelect("--headless --dev --autoplay", 8000, JumpToStage50());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Development build"), std::string::npos);
    EXPECT_NE(run.output.find("[Texts/Tiled/Stage/stage50] is loaded"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("stage  50: cleared"), std::string::npos) << run.output;
    EXPECT_EQ(SavedInt("StageResult50"), 2) << "cleared";
    EXPECT_EQ(SavedInt("ForwordStage"), 51) << "and the next stage reached";
}

TEST_F(DebugMenuProcess, AReleaseBuildShowsNoDebugButtonAndTheSameTapsChangeNothing)
{
    const std::filesystem::path release = pictures / "debug_release_corner.png";
    const std::filesystem::path development = pictures / "debug_development_corner.png";
    const ProcessRun plain = StageSelect(
        "--headless", 160, JumpToStage50(), "--screenshot " + release.string() + " --screenshot-frame 15");
    ASSERT_EQ(plain.exitCode, 0) << plain.output;
    EXPECT_NE(plain.output.find("Release build"), std::string::npos);
    EXPECT_EQ(plain.output.find("stage50"), std::string::npos) << "nothing jumped";
    EXPECT_EQ(SavedInt("ForwordStage"), 1);

    ASSERT_EQ(StageSelect("--headless --dev", 15, "", "--screenshot " + development.string()).exitCode, 0);
    Picture withMenu;
    Picture without;
    ASSERT_TRUE(_Read(development, withMenu));
    ASSERT_TRUE(_Read(release, without));
    // The statistics line sits over the invisible corner button.
    EXPECT_GT(withMenu.Near(10, 10, 110, 50, StatisticsFace, 10), 2500);
    EXPECT_EQ(without.Near(10, 10, 110, 50, StatisticsFace, 10), 0);
}

TEST_F(DebugMenuProcess, TheWindowShowsTheDebugButtonTheOpenMenuAndTheLogWindow)
{
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display: run the suite through scripts/test (Xvfb) to see the window";
    }
    const std::filesystem::path button = pictures / "debug_button.png";
    const std::filesystem::path menu = pictures / "debug_menu_open.png";
    const std::filesystem::path log = pictures / "debug_log_window.png";
    // After the screen's fade-in, which the debug controls lie over.
    ASSERT_EQ(StageSelect("--dev", 60, "", "--screenshot " + button.string()).exitCode, 0);
    const std::string open = Script("open", std::string("45 tap ") + CornerButton + "\n");
    ASSERT_EQ(StageSelect("--dev", 60, open, "--screenshot " + menu.string()).exitCode, 0);
    const std::string withLog
        = Script("log", std::string("45 tap ") + CornerButton + "\n50 tap " + DebugLogButton + "\n");
    ASSERT_EQ(StageSelect("--dev", 60, withLog, "--screenshot " + log.string()).exitCode, 0);

    Picture shot;
    ASSERT_TRUE(_Read(button, shot));
    EXPECT_GT(shot.Near(10, 10, 110, 50, StatisticsFace, 10), 2500) << button;
    EXPECT_GT(shot.InkedRows(10, 10, 110, 50), 12) << "two lines of text";

    ASSERT_TRUE(_Read(menu, shot));
    // The entry faces of the first row and the panel's dark face between
    // and below them.
    for (const int x : {88, 237, 385}) {
        EXPECT_GT(shot.Near(x - 60, 72, x + 60, 78, StatisticsFace, 10), 500) << "entry at " << x;
    }
    EXPECT_GT(shot.Near(20, 400, 620, 420, {21, 20, 26}, 12), 8000) << menu;

    ASSERT_TRUE(_Read(log, shot));
    // 35 lines of 16 pixels: text from the top of the box well down.
    EXPECT_GT(shot.InkedRows(20, 60, 560, 1070), 35 * 10) << log;
    EXPECT_GT(shot.InkedRows(560, 34, 620, 74), 5) << "the close button's X";
}

} // namespace
