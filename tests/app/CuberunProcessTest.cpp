// Runs the real executable as a separate process, the way a player (or CI)
// starts it, and checks what it logs and what it leaves in the data folder.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "tests/support/TempFolder.h"

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Runs the executable through the shell and waits for it to end. `exitCode` stays -1 if the pipe
// cannot be opened or the command does not exit normally, so a check for 0 fails in both cases.
RunResult _Run(const std::string& arguments)
{
    // The arguments reach the shell unquoted, so spaces split them into separate options. Error
    // output joins the same pipe, which lets the tests search one text for log lines and messages
    // alike.
    const std::string command = std::string(CUBERUN_EXE) + " " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return result;
    }
    std::array<char, 4096> buffer{};
    size_t n = 0;
    // Reading up to the end of the stream before `pclose` keeps the child from blocking on a full
    // pipe.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.output.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Splits at newlines and keeps blank lines as empty entries, so an index reflects the position in
// the log. A closing newline adds no entry: "a\nb" and "a\nb\n" both give two.
std::vector<std::string> _Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

/// Index of the first line containing `needle`, or -1.
int _Find(const std::vector<std::string>& lines, const std::string& needle)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(needle) != std::string::npos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

using Client::Framework::Core::PlayerPrefsEx;

class CuberunProcess : public ::testing::Test {
protected:
    // Runs after a failed ASSERT as well, and before the `data` member is destroyed, so the store
    // is closed while its folder object still exists.
    void TearDown() override
    {
        Engine::PlayerPrefs::Close();
        PlayerPrefsEx::ResetForTests();
    }

    /// Reads the saved state the way the game does.
    void OpenSavedState()
    {
        Engine::DataFolder::SetRoot(data.path());
        Engine::PlayerPrefs::Open(data.path() / "prefs.db");
        PlayerPrefsEx::ResetForTests();
    }

    // Each test gets its own fixture object and so its own folder; runs within one test share it,
    // which is how a second boot finds the state of the first.
    TestSupport::TempFolder data;
};

TEST_F(CuberunProcess, FirstBootRunsTheStartUpInOrderWritesTheDefaultsAndOpensTheOpening)
{
    const RunResult run = _Run("--headless --frames 120 --data-dir " + data.path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto lines = _Lines(run.output);

    const std::vector<std::string> order{
        "ResourceManager is Initialized",
        "InputManager is Initialized",
        "SceneManager is Initialized",
        "SceneBase [Initialized]",
        "BootScene.Initalize",
        "MovieScene.Initalize",
    };
    // Starts below every valid index, so a match in the very first line still counts as later.
    int previous = -1;
    for (const auto& step : order) {
        const int at = _Find(lines, step);
        // Stops at a missing step, because its -1 would otherwise become `previous` and blur the
        // order check of the next one.
        ASSERT_GE(at, 0) << "missing: " << step << "\n" << run.output;
        EXPECT_GT(at, previous) << "out of order: " << step;
        previous = at;
    }
    EXPECT_EQ(_Find(lines, "GameScene"), -1) << "a fresh installation has never reached a stage";

    OpenSavedState();
    // The counter goes up at every scene start: the boot scene and the opening.
    EXPECT_EQ(PlayerPrefsEx::GetInt("StartUp"), 2);
    EXPECT_EQ(PlayerPrefsEx::GetInt("FastItemCount"), 3) << "the grant is written once, at the very first start";
    EXPECT_EQ(PlayerPrefsEx::GetInt("Vibration"), 1);
    // Only its presence is checked, which keeps the test independent of the version number.
    EXPECT_FALSE(PlayerPrefsEx::GetString("FirstInstallVersion").empty());
    EXPECT_EQ(PlayerPrefsEx::GetInt("BuiedCubeItem1"), 1);
    EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentCubeSheetIndex"), 1);
    EXPECT_EQ(PlayerPrefsEx::GetInt("BuiedBgItem1"), 1);
    EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentBackGroundIndex"), 1);
}

TEST_F(CuberunProcess, SecondBootOnlyCountsTheLaunch)
{
    ASSERT_EQ(_Run("--headless --frames 120 --data-dir " + data.path().string()).exitCode, 0);
    OpenSavedState();
    // The grant was 3, so 1 differs from it: a repeated grant would show up below as another
    // value.
    PlayerPrefsEx::SetInt("FastItemCount", 1); // spent two items
    // Closed before the next run, so this process does not hold the store while the game uses it.
    Engine::PlayerPrefs::Close();

    ASSERT_EQ(_Run("--headless --frames 120 --data-dir " + data.path().string()).exitCode, 0);
    OpenSavedState();
    // 2 from the first run plus 2 from this one.
    EXPECT_EQ(PlayerPrefsEx::GetInt("StartUp"), 4) << "two more scene starts";
    EXPECT_EQ(PlayerPrefsEx::GetInt("FastItemCount"), 1) << "the first-launch grant is not repeated";
    EXPECT_EQ(PlayerPrefsEx::GetInt("Vibration"), 1);
}

TEST_F(CuberunProcess, AReachedStageLeadsStraightIntoThePlayScene)
{
    // The short run only prepares the data folder; the reached stage is then written by hand.
    ASSERT_EQ(_Run("--headless --frames 5 --data-dir " + data.path().string()).exitCode, 0);
    OpenSavedState();
    PlayerPrefsEx::SetInt("ForwordStage", 4);
    Engine::PlayerPrefs::Close();
    const RunResult run = _Run("--headless --frames 60 --data-dir " + data.path().string());
    EXPECT_NE(run.output.find("GameScene.Initalize"), std::string::npos) << run.output;
}

TEST(CuberunCommandLine, BadArgumentsGetAClearMessageAndAFailingExit)
{
    struct Case {
        const char* arguments;
        const char* message;
    };
    const std::vector<Case> cases{
        {"--frames -3", "--frames"},
        {"--frames many", "--frames"},
        {"--fixed-dt 0", "--fixed-dt"},
        {"--fixed-dt fast", "--fixed-dt"},
        {"--no-such-option", "no-such-option"},
        {"--resources /no/such/folder", "--resources"},
    };
    for (const auto& c : cases) {
        const RunResult run = _Run(c.arguments);
        // A -1 from a failed `popen` would pass here too, but its empty output then fails the
        // message check.
        EXPECT_NE(run.exitCode, 0) << c.arguments;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << ": " << run.output;
    }
    const RunResult help = _Run("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
}

} // namespace
