/*
 * Exercises StageInfo, the record of stage progress, against a temporary preferences store. The
 * forward stage caps what may become the current stage and decides which stage without a stored
 * result counts as open, so most tests set it first. Progress is kept in PlayerPrefsEx under keys
 * such as StageScore12, while the instance belongs to the current Engine::World. RestartProcess
 * swaps the world over the same store to tell the two apart.
 */
#include "game/model/StageInfo.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "tests/support/TempPrefsStore.h"

using Client::Framework::Core::PlayerPrefsEx;
using Client::Game::Model::StageInfo;
using Result = StageInfo::Result;

class StageInfoTest : public TempPrefsStore {
protected:
    // A new process over the same store: a fresh world, so a fresh record.
    void RestartProcess()
    {
        // Destroys the old world first; assigning alone would build the second world while the
        // first was still alive.
        world.reset();
        world = std::make_unique<Engine::World>();
        OpenStore();
    }

    // Looked up on each call instead of being cached, because RestartProcess destroys the world
    // that the earlier instance belonged to.
    StageInfo& info() { return StageInfo::Instance(); }

    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
};

TEST_F(StageInfoTest, FreshInstallationHasReachedNoStage)
{
    EXPECT_EQ(info().GetCurrentStage(), 0);
    EXPECT_EQ(info().GetForwordStage(), 0);
    EXPECT_EQ(info().GetResult(1), Result::Close);
    EXPECT_EQ(info().GetScore(1), 0);
    EXPECT_FALSE(info().IsAllClear());

    // Entering the play scene for the first time.
    info().SetForwordStage(1);
    info().SetCurrentStage(1);
    EXPECT_EQ(info().GetResult(1), Result::Open);
    EXPECT_EQ(info().GetResult(2), Result::Close);
    EXPECT_EQ(info().GetCurrentStage(), 1);
}

TEST_F(StageInfoTest, ForwordStageNeverDropsAndStopsAtTheLast)
{
    // The returned flag is true when the request lies past stage 130, not when the value was
    // changed: 7 -> 8 stores 8 and returns false, while 0 -> 200 stores 130 and returns true.
    struct Case {
        int stored;
        int requested;
        bool returned;
        int after;
    };
    const std::vector<Case> cases{
        {130, 131, true, 130},
        {7, 5, false, 7},
        {7, 7, false, 7},
        {7, 8, false, 8},
        {0, 200, true, 130},
        {129, 130, false, 130},
        {0, 0, false, 0},
    };
    for (const auto& c : cases) {
        // Written straight to the store, because SetForwordStage never lowers the value and so
        // could not go from 130 in the first case to 7 in the second.
        PlayerPrefsEx::SetInt("ForwordStage", c.stored);
        EXPECT_EQ(info().SetForwordStage(c.requested), c.returned) << c.stored << " -> " << c.requested;
        EXPECT_EQ(info().GetForwordStage(), c.after) << c.stored << " -> " << c.requested;
    }
}

TEST_F(StageInfoTest, CurrentStageBeyondTheForwordStageIsRefused)
{
    info().SetForwordStage(7);
    info().SetCurrentStage(3);
    info().SetCurrentStage(8);
    EXPECT_EQ(info().GetCurrentStage(), 3);
    info().SetCurrentStage(7);
    EXPECT_EQ(info().GetCurrentStage(), 7);

    // Clearing stage 7 raises the forward stage first, so the next stage is
    // accepted as current.
    const int next = info().GetCurrentStage() + 1;
    info().SetForwordStage(next);
    info().SetCurrentStage(next);
    EXPECT_EQ(info().GetCurrentStage(), 8);
}

TEST_F(StageInfoTest, BestScoreIsKeptPerStage)
{
    info().SetScore(3, 40);
    // A lower score leaves the best one in place: 40, then 30, still reads 40.
    info().SetScore(3, 30);
    EXPECT_EQ(info().GetScore(3), 40);
    info().SetScore(3, 40);
    EXPECT_EQ(info().GetScore(3), 40);
    info().SetScore(3, 41);
    EXPECT_EQ(info().GetScore(3), 41);

    info().SetScore(12, 5);
    info().SetScore(120, 9);
    EXPECT_EQ(info().GetScore(12), 5);
    EXPECT_EQ(info().GetScore(120), 9);
    EXPECT_EQ(PlayerPrefsEx::GetInt("StageScore12"), 5);
    EXPECT_EQ(PlayerPrefsEx::GetInt("StageScore120"), 9);
    EXPECT_EQ(StageInfo::GetKey(StageInfo::SaveKey::StageResult, 7), "StageResult7");
}

TEST_F(StageInfoTest, ResultReadsStoredValueOrOpensTheForwordStage)
{
    info().SetForwordStage(10);
    struct Case {
        int stage;
        int stored; // -1: never written
        Result expected;
    };
    // Forward stage is 10 here. A stored 1 opens stage 11 although it lies beyond that, and a
    // missing or zero value opens stage 10 itself. An out-of-range 5 reads as Close even at stage
    // 10, so it does not fall back to the forward stage rule.
    const std::vector<Case> cases{
        {4, 2, Result::Clear},
        {5, 0, Result::Close},
        {6, -1, Result::Close},
        {10, -1, Result::Open},
        {10, 0, Result::Open},
        {11, 1, Result::Open},
        {9, 5, Result::Close},
        {10, 5, Result::Close},
        {10, 2, Result::Clear},
    };
    for (const auto& c : cases) {
        // Stage 10 appears in several cases, so its key is removed first; otherwise a case could
        // read the value left by an earlier one.
        PlayerPrefsEx::DeleteKey(StageInfo::GetKey(StageInfo::SaveKey::StageResult, c.stage));
        if (c.stored >= 0) {
            info().SetResult(c.stage, c.stored);
        }
        EXPECT_EQ(info().GetResult(c.stage), c.expected) << c.stage << " stored " << c.stored;
    }
    info().SetResult(4, Result::Open);
    EXPECT_EQ(PlayerPrefsEx::GetInt("StageResult4"), 1);
}

TEST_F(StageInfoTest, AllClearNeedsTheLastStageScored)
{
    info().SetForwordStage(130);
    // Reaching stage 130 is not enough, and neither is a score on stage 129; the last stage needs
    // a score of its own.
    EXPECT_FALSE(info().IsAllClear());
    info().SetScore(129, 10);
    EXPECT_FALSE(info().IsAllClear());
    info().SetScore(130, 10);
    EXPECT_TRUE(info().IsAllClear());
}

TEST_F(StageInfoTest, RecordsLiveInTheStoreNotInTheInstance)
{
    info().Initialize();
    EXPECT_TRUE(info().initialized);
    info().SetForwordStage(20);
    info().SetCurrentStage(12);
    info().SetScore(12, 300);
    info().SetResult(12, Result::Clear);
    RestartProcess();
    // The flag lives in the instance, so it is lost with the old world, while the values below
    // come back from the store.
    EXPECT_FALSE(info().initialized);
    EXPECT_EQ(info().GetForwordStage(), 20);
    EXPECT_EQ(info().GetCurrentStage(), 12);
    EXPECT_EQ(info().GetScore(12), 300);
    EXPECT_EQ(info().GetResult(12), Result::Clear);

    info().DebugClear();
    OpenStore();
    EXPECT_EQ(info().GetForwordStage(), 0);
    EXPECT_EQ(info().GetCurrentStage(), 0);
    EXPECT_EQ(info().GetScore(12), 0);
    EXPECT_EQ(info().GetResult(12), Result::Close);
    // The default of -1 tells a missing key from a stored zero: DebugClear leaves a 0 written for
    // stage 130 instead of no entry.
    EXPECT_EQ(PlayerPrefsEx::GetInt("StageResult130", -1), 0);
}
