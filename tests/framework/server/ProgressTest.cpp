/*
 * Runs stored progress records, and the timer that reports on them, against a real preference
 * store while the test moves the clock by hand. A record goes in through SetRepeat or SetOnce, is
 * written under a field prefix joined to its key, and is then judged from the seconds between its
 * start, its finish and the current clock. Simulated restarts empty the memory but keep the store,
 * so what is found afterwards has come from disk. The timer tests add a comma-separated key list
 * and turn elapsed time into reports when frames are stepped.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/server/ProgressData.h"
#include "framework/server/ProgressTimer.h"
#include "tests/framework/data/MasterTestSupport.h"

namespace {

using Client::Framework::Core::PlayerPrefsEx;
using Client::Framework::Servers::ProgressData;
using Client::Framework::Servers::ProgressTimer;

// A real preference file and world, with the device clock held at a chosen
// second so the tests can move time.
class ProgressTest : public MasterTest::MasterWorld {
protected:
    void SetUp() override
    {
        MasterWorld::SetUp();
        ProgressData::ResetForTests();
        // Reads the fixture's own number on every call, so assigning to now moves time at once for
        // the code under test.
        ProgressData::clock = [this] { return now; };
    }

    void TearDown() override
    {
        // The clock lambda holds this fixture's address and must be dropped before the fixture is
        // destroyed, or a later call would read freed memory.
        ProgressData::clock = nullptr;
        ProgressData::ResetForTests();
        MasterWorld::TearDown();
    }

    /// A new process: the in-memory records are gone, the store stays.
    void RestartProcess()
    {
        Restart();
        ProgressData::ResetForTests();
    }

    // In seconds. The value still fits a signed 32-bit int, which the tests rely on when they cast
    // times to int to compare them with the store.
    std::int64_t now = 1'700'000'000;
};

TEST_F(ProgressTest, RepeatCountsWholeIntervalsUpToTheFinish)
{
    struct Case {
        std::int64_t totalTime;
        float interval;
        std::int64_t elapsed;
        int expected;
    };
    // A total of 0 means no finish: 150 s at 60 s gives 2. With a finish, time past it is ignored:
    // 130 s against a total of 100 counts as 100, so 1 interval of 60, and 1000 s counts as 100,
    // so 3 of 30. An interval of 0 yields 0 instead of a division.
    const std::vector<Case> cases = {
        {0, 60.0f, 150, 2},
        {0, 60.0f, 59, 0},
        {0, 60.0f, 60, 1},
        {100, 60.0f, 130, 1},
        {100, 30.0f, 1000, 3},
        {0, 0.0f, 500, 0},
    };
    ProgressData& progress = ProgressData::Instance();
    for (const Case& c : cases) {
        // The clock carries on from the previous case, so time does not run backwards while the
        // same key is overwritten.
        const std::int64_t start = now;
        progress.SetRepeat("refill", c.totalTime, c.interval);
        now = start + c.elapsed;
        EXPECT_EQ(progress.GetAddNum("refill"), c.expected)
            << c.totalTime << "/" << c.interval << " after " << c.elapsed;
        // Restarting the count moves the start to now.
        progress.UpdateRepeat("refill");
        // No time has passed since the new start, so nothing is due. In the row left at 130 s of a
        // 100 s total, the start is now beyond the original finish and the count must still not go
        // negative.
        EXPECT_EQ(progress.GetAddNum("refill"), 0);
        EXPECT_EQ(PlayerPrefsEx::GetInt("ProgressStartTimerefill"), static_cast<int>(now));
    }
}

TEST_F(ProgressTest, OnceFinishesAtItsSecondAlsoAfterARestart)
{
    const std::int64_t start = now;
    ProgressData::Instance().SetOnce("chest", 30);
    EXPECT_EQ(PlayerPrefsEx::GetString("ProgressTypechest"), "Once");
    // The finish is stored as an absolute second, not as time remaining, so it keeps its meaning
    // while the process is not running.
    EXPECT_EQ(PlayerPrefsEx::GetInt("ProgressFinishTimechest"), static_cast<int>(start + 30));
    EXPECT_EQ(PlayerPrefsEx::GetInt("ProgressStartTimechest"), static_cast<int>(start));
    EXPECT_EQ(PlayerPrefsEx::GetFloat("ProgressIntervalchest"), 0.0f);
    now = start + 29;
    EXPECT_FALSE(ProgressData::Instance().IsFinished("chest"));
    EXPECT_EQ(ProgressData::Instance().GetAddNum("chest"), 0);

    RestartProcess();
    EXPECT_TRUE(ProgressData::Instance().HasKey("chest"));
    EXPECT_FALSE(ProgressData::Instance().IsFinished("chest"));
    // The finish second itself counts: 29 s is still running, 30 s is done.
    now = start + 30;
    EXPECT_TRUE(ProgressData::Instance().IsFinished("chest"));
    EXPECT_FALSE(ProgressData::Instance().IsFinished("other"));
}

TEST_F(ProgressTest, ClearingTouchesOnlyKeysHeldInMemory)
{
    ProgressData::Instance().SetRepeat("daily", 0, 86400.0f);
    RestartProcess();
    // Never loaded in this process: the store keeps the record.
    ProgressData::Instance().ClearKey("daily");
    EXPECT_EQ(PlayerPrefsEx::GetString("ProgressTypedaily"), "Repeat");

    // HasKey brings the stored record into memory. That is what lets the following ClearKey work
    // where the earlier one did nothing.
    ASSERT_TRUE(ProgressData::Instance().HasKey("daily"));
    ProgressData::Instance().ClearKey("daily");
    EXPECT_EQ(PlayerPrefsEx::GetString("ProgressTypedaily"), "");
    // A missing entry would return the default of -1, so reading 0 shows that clearing writes
    // zeros and does not delete the entry.
    EXPECT_EQ(PlayerPrefsEx::GetInt("ProgressFinishTimedaily", -1), 0);
    EXPECT_EQ(PlayerPrefsEx::GetInt("ProgressStartTimedaily", -1), 0);
    EXPECT_FALSE(ProgressData::Instance().HasKey("daily"));
}

TEST_F(ProgressTest, AStoredTypeThatNamesNoKindIsRefused)
{
    // Written straight to the store, so HasKey has to meet the bad type while loading.
    PlayerPrefsEx::SetString("ProgressTypebroken", "Twice");
    EXPECT_FALSE(ProgressData::Instance().HasKey("broken"));
    EXPECT_TRUE(log->HasAt(Engine::Log::Level::Error, "Progress [broken] has the unknown type [Twice]"));
}

TEST_F(ProgressTest, KeyListAddsOnceAndDeletesEveryOccurrence)
{
    ProgressTimer& timer = ProgressTimer::Instance();
    timer.AddKeyList("a");
    timer.AddKeyList("b");
    timer.AddKeyList("a");
    EXPECT_EQ(PlayerPrefsEx::GetString("KeyList"), "a,b");
    timer.DeleteKeyList("zzz");
    EXPECT_EQ(PlayerPrefsEx::GetString("KeyList"), "a,b");
    // AddKeyList refuses duplicates, so a list containing one is written by hand. Both occurrences
    // must go without leaving a stray comma.
    PlayerPrefsEx::SetString("KeyList", "a,b,a");
    timer.DeleteKeyList("a");
    EXPECT_EQ(PlayerPrefsEx::GetString("KeyList"), "b");
}

TEST_F(ProgressTest, TimersReportPassedIntervalsEveryFrameAndSurviveARestart)
{
    const std::int64_t start = now;
    {
        ProgressTimer& timer = ProgressTimer::Instance();
        timer.SetRepeat("heart", 0, 60.0f);
        timer.SetRepeat("event", 100, 30.0f);
        timer.SetOnce("chest", 45);
        EXPECT_EQ(PlayerPrefsEx::GetString("KeyList"), "heart,event,chest");
        EXPECT_EQ(timer.GetProgressCount(), 3);
        EXPECT_EQ(timer.GetProgressKeyByIndex(1), "event");
        EXPECT_EQ(timer.GetProgressKeyByIndex(3), "");
    }
    RestartProcess();
    ProgressTimer& timer = ProgressTimer::Instance();
    timer.Initialize();
    ASSERT_EQ(timer.GetProgressCount(), 3);

    std::vector<std::pair<std::string, int>> reports;
    // The handler captures a local vector by reference. The id is kept so that it can be
    // unsubscribed below.
    const int id = timer.onFinished.Subscribe(
        Engine::Unowned([&](const std::string& key, int count) { reports.emplace_back(key, count); }));
    // Below the shortest interval (30 s) and the one-off time (45 s), so neither frame has
    // anything to report.
    now = start + 20;
    world->StepFrames(2);
    EXPECT_TRUE(reports.empty());

    now = start + 130;
    world->StepFrames(1);
    // "event" counts only up to its finish (100 s) and is then cleared.
    const std::vector<std::pair<std::string, int>> expected = {{"heart", 2}, {"event", 3}, {"chest", 1}};
    EXPECT_EQ(reports, expected);
    // The event and the chest have finished and leave the list. The heart has no finish and stays.
    EXPECT_EQ(timer.GetProgressCount(), 1);
    EXPECT_EQ(PlayerPrefsEx::GetString("KeyList"), "heart");
    EXPECT_EQ(PlayerPrefsEx::GetString("ProgressTypeevent"), "");

    // The count restarted at 130: the next report comes a full interval later.
    reports.clear();
    // 59 s after the restart at 130, one short of an interval. The 10 s left over from the first
    // report (130 minus two times 60) are not carried forward, or this frame would already report.
    now = start + 189;
    world->StepFrames(1);
    EXPECT_TRUE(reports.empty());
    now = start + 190;
    world->StepFrames(1);
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, int>>{{"heart", 1}}));

    timer.onFinished.Unsubscribe(id);
    reports.clear();
    // Ten more heart intervals are due, so an empty list proves that the removed handler is not
    // called.
    now += 600;
    timer.ForceUpdate();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(timer.GetProgress("unknown"), 0);
    EXPECT_TRUE(log->HasAt(Engine::Log::Level::Error, "Progress [unknown] is not loaded"));
}

} // namespace
