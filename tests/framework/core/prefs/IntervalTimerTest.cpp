/*
 * Checks timers that keep their finish time, in Unix seconds, in the preferences store and cache
 * it once read. The real clock is used, so expectations are bounded by times taken before and
 * after the call.
 */
#include "framework/core/prefs/IntervalTimer.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/core/util/Utility.h"
#include "tests/support/TempPrefsStore.h"

using Client::Framework::IntervalTimer;
using Client::Framework::Core::PlayerPrefsEx;
using Client::Framework::Core::Utility;

class IntervalTimerTest : public TempPrefsStore {
protected:
    // A new process over the same store: a fresh world, so an empty cache.
    void RestartProcess()
    {
        // Destroys the old world before the new one is built, so the two never exist together.
        world.reset();
        world = std::make_unique<Engine::World>();
        OpenStore();
    }

    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
};

// A missing key counts as finish time 0, so the rest is 0 minus now and lies between -after and
// -before. Asking does not create the key.
TEST_F(IntervalTimerTest, KeyNeverSetIsFinishedWithRestMinusNow)
{
    auto& timer = IntervalTimer::Instance();
    const auto before = Utility::GetUnixTime();
    const int rest = timer.GetRestTime("RewardTimer");
    const auto after = Utility::GetUnixTime();
    EXPECT_TRUE(timer.IsFinished("RewardTimer"));
    EXPECT_EQ(timer.GetFinishTime("RewardTimer"), 0);
    EXPECT_GE(rest, static_cast<int>(-after));
    EXPECT_LE(rest, static_cast<int>(-before));
    EXPECT_FALSE(PlayerPrefsEx::HasKey("RewardTimer"));
}

TEST_F(IntervalTimerTest, IntervalIsStoredAndCountsDown)
{
    const auto before = Utility::GetUnixTime();
    IntervalTimer::Instance().SetIntreval("RewardTimer", 100);
    IntervalTimer::Instance().SetIntreval("Elapsed", -5);
    // An interval of 0 must count as finished even within the same second.
    IntervalTimer::Instance().SetIntreval("Now", 0);

    // A new process sees the stored finish times.
    RestartProcess();
    // Fetched after the restart, because the world was replaced.
    auto& timer = IntervalTimer::Instance();
    const auto finish = timer.GetFinishTime("RewardTimer");
    EXPECT_GE(finish, before + 100);
    EXPECT_LE(finish, Utility::GetUnixTime() + 100);
    EXPECT_EQ(PlayerPrefsEx::GetInt("RewardTimer"), finish);
    EXPECT_FALSE(timer.IsFinished("RewardTimer"));
    // Leaves nearly ten seconds for a slow run.
    EXPECT_GT(timer.GetRestTime("RewardTimer"), 90);
    EXPECT_LE(timer.GetRestTime("RewardTimer"), 100);

    EXPECT_TRUE(timer.IsFinished("Elapsed"));
    EXPECT_LT(timer.GetRestTime("Elapsed"), 0);
    EXPECT_TRUE(timer.IsFinished("Now"));
}

// Once cached, the finish time no longer follows the store, so direct writes to the key go
// unnoticed.
TEST_F(IntervalTimerTest, FinishTimeIsCachedOnceRead)
{
    auto& timer = IntervalTimer::Instance();
    timer.SetIntreval("RewardTimer", 50);
    const auto finish = timer.GetFinishTime("RewardTimer");
    // Another writer of the same key is not seen by the cache.
    PlayerPrefsEx::SetInt("RewardTimer", 1);
    EXPECT_EQ(timer.GetFinishTime("RewardTimer"), finish);
}
