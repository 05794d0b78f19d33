/*
 * Sends events through AnalyticsEx and reads back what lands in analytics.jsonl, where each event
 * is one JSON object on its own line. The fixture points the data folder at a temporary folder, so
 * every test starts without a file. Lines() parses the result, and the tests compare names,
 * parameters, time and frame. The last two tests cover a file that cannot be written and the
 * attribution hook, which must leave no trace.
 */
#include "framework/ads/analytics/AnalyticsEx.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "framework/ads/analytics/TenjinManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using Client::Framework::AnalyticsEx;

namespace {

class AnalyticsExTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so no event is written to
    // some other folder.
    void SetUp() override { ASSERT_TRUE(Engine::DataFolder::SetRoot(folder.path())); }

    // Returns an empty list when the file is missing. A line that is not valid JSON makes parse
    // throw, which fails the test.
    std::vector<nlohmann::json> Lines() const
    {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder.path() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    TestSupport::LogCapture log;
    TestSupport::TempFolder folder;
    Engine::World world;
};

TEST_F(AnalyticsExTest, EveryFormSendsItsParametersUnderTheirNames)
{
    AnalyticsEx::Event("Progress");
    AnalyticsEx::Event("Progress", 12);
    AnalyticsEx::Event("ShowVideo", "MovieHealHeart");
    AnalyticsEx::Event("Progress", "StageResult", true);
    AnalyticsEx::Event("Progress", "StageIndex", 7);
    AnalyticsEx::Event("ShowVideo", "VideoType", "MovieAdd3Move");
    AnalyticsEx::Event("Progress", "StageIndex", 3, "StageScore", 1500);
    AnalyticsEx::Event("ShowVideo", AnalyticsEx::Parameters{{"GemCount", 5}, {"VideoType", "MovieStartAbility"}});

    // A value sent without a name is stored under default, and an event without a value gets an
    // empty object, not null. Numbers, booleans and texts keep their JSON type.
    const std::vector<nlohmann::json> expected{
        {{"event", "Progress"}, {"parameters", nlohmann::json::object()}},
        {{"event", "Progress"}, {"parameters", {{"default", 12}}}},
        {{"event", "ShowVideo"}, {"parameters", {{"default", "MovieHealHeart"}}}},
        {{"event", "Progress"}, {"parameters", {{"StageResult", true}}}},
        {{"event", "Progress"}, {"parameters", {{"StageIndex", 7}}}},
        {{"event", "ShowVideo"}, {"parameters", {{"VideoType", "MovieAdd3Move"}}}},
        {{"event", "Progress"}, {"parameters", {{"StageIndex", 3}, {"StageScore", 1500}}}},
        {{"event", "ShowVideo"}, {"parameters", {{"GemCount", 5}, {"VideoType", "MovieStartAbility"}}}},
    };
    const std::vector<nlohmann::json> lines = Lines();
    // Fatal, because the loop below indexes expected by the number of lines read.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]["event"], expected[i]["event"]);
        EXPECT_EQ(lines[i]["parameters"], expected[i]["parameters"]);
        // The clock's value cannot be known in advance, so only a lower bound is checked.
        EXPECT_GT(lines[i]["time"].get<long long>(), 1600000000);
    }
}

TEST_F(AnalyticsExTest, EventsAreAppendedAndCarryTheFrame)
{
    AnalyticsEx::Event("Progress", 1);
    world.StepFrames(3);
    AnalyticsEx::Event("Progress", 2);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // Only the difference is compared, so the test does not depend on the frame number at which it
    // starts.
    EXPECT_EQ(lines[1]["frame"].get<int>() - lines[0]["frame"].get<int>(), 3);
}

TEST_F(AnalyticsExTest, TextsThatAreNotUtf8OrNeedEscapingStayOneValidLine)
{
    // The bytes ff and fe never occur in UTF-8, and the JSON library throws by default when asked
    // to write such text. The test asks only that the readable part survives, not what replaces
    // the bad bytes.
    AnalyticsEx::Event("ShowVideo", std::string("bad\xff\xfe text"));
    AnalyticsEx::Event("Show\"Video\nnext", "quote\" and \\ and \n");
    const auto lines = Lines();
    // An unescaped line break in the second event would split it and give more than two lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "Show\"Video\nnext");
    EXPECT_EQ(lines[1]["parameters"]["default"], "quote\" and \\ and \n");
    EXPECT_NE(lines[0]["parameters"]["default"].get<std::string>().find("text"), std::string::npos);
}

TEST_F(AnalyticsExTest, AnUnwritableSinkIsReportedAndTheGameGoesOn)
{
    // A directory with the file's name makes opening it for writing fail. The warning has to name
    // the event that was lost.
    std::filesystem::create_directory(folder.path() / "analytics.jsonl");
    AnalyticsEx::Event("Progress", 1);
    bool warned = false;
    for (const auto& [level, text] : log.lines) {
        warned = warned || (level == Engine::Log::Level::Warning && text.find("Progress") != std::string::npos);
    }
    EXPECT_TRUE(warned);
}

TEST_F(AnalyticsExTest, TheAttributionHookSetsUpWithoutAnything)
{
    auto& tenjin = Client::Framework::TenjinManager::Instance();
    // Cleared after Instance(), so that only what Initialize() logs is judged.
    log.Clear();
    tenjin.Initialize();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "analytics.jsonl"));
}

} // namespace
