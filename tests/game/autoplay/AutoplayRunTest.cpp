// The headless proof: the real executable, the real game loop, the bot's
// taps reaching the game through the same input a player's touches do.

#include <array>
#include <cstdio>
#include <regex>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "tests/support/TempFolder.h"

namespace {

struct ProcessRun {
    int exitCode = -1;
    std::string output;
};

ProcessRun _Cuberun(const std::string& arguments, bool withLog = false)
{
    const std::string command = std::string(CUBERUN_EXE) + " " + arguments + (withLog ? " 2>&1" : " 2>/dev/null");
    ProcessRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.output.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(AutoplayRun, EveryShippedStageIsClearedThroughTheRealInputPath)
{
    TestSupport::TempFolder data;
    const ProcessRun run = _Cuberun("--headless --autoplay --stages 1-130 --data-dir " + data.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // One line per stage, then the summary.
    const std::regex stageLine(R"(stage +(\d+): cleared +frames +\d+ +continues \d+)");
    int lines = 0;
    for (std::sregex_iterator it(run.output.begin(), run.output.end(), stageLine), end; it != end; ++it) {
        lines += 1;
        EXPECT_EQ(std::stoi((*it)[1].str()), lines) << "stages are played in order";
    }
    EXPECT_EQ(lines, 130) << run.output;
    // In one attempt each: a continue resumes on a lifted runway, which
    // may cover the very obstacle that failed.
    EXPECT_NE(run.output.find("autoplay: 130 stages, 130 cleared, 0 failed, 0 continues"), std::string::npos)
        << run.output;
}

TEST(AutoplayRun, WithoutInputTheFirstStageFailsByAFallOrAPushBack)
{
    // Not vacuous: the road itself defeats a runner that never jumps.
    TestSupport::TempFolder data;
    const ProcessRun run
        = _Cuberun("--headless --scene GameScene --frames 900 --data-dir " + data.path().string(), true);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::regex failure(R"(Runner failed: (fell|pushed back) at road position)");
    EXPECT_TRUE(std::regex_search(run.output, failure)) << run.output;
    EXPECT_NE(run.output.find("SceneFailed.OnStart"), std::string::npos);
    EXPECT_EQ(run.output.find("SceneClear.OnStart"), std::string::npos);
}

TEST(AutoplayRun, OneMapFilePlaysTheSameWay)
{
    TestSupport::TempFolder data;
    const std::string map = std::string(CUBERUN_RESOURCE_DIR) + "/Texts/Tiled/Stage/stage3.json";
    const ProcessRun run = _Cuberun("--headless --autoplay --map " + map + " --data-dir " + data.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("autoplay: 1 stages, 1 cleared, 0 failed"), std::string::npos) << run.output;
}

TEST(AutoplayRun, BadStageRangesAreRefused)
{
    for (const char* range : {"0-3", "5-2", "1-131", "abc", "3-"}) {
        const ProcessRun run = _Cuberun(std::string("--headless --autoplay --stages ") + range, true);
        EXPECT_NE(run.exitCode, 0) << range;
        EXPECT_NE(run.output.find("--stages"), std::string::npos) << range << ": " << run.output;
    }
}

} // namespace
