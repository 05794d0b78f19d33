/*
 * Checks callbacks that are put off by a delay or by one frame. Each test schedules a callback
 * that leaves a mark, steps the world by hand with a fixed time step, and looks at when the mark
 * appeared.
 */
#include "framework/core/DeferredCalls.h"

#include <gtest/gtest.h>

#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using Client::Framework::DeferredCalls;

TEST(DeferredCalls, ZeroOrNegativeDelaysRunBeforeTheCallReturns)
{
    Engine::World world;
    for (float delay : {0.0f, -1.0f}) {
        bool ran = false;
        DeferredCalls::CallWaitForSeconds(delay, Engine::Unowned([&ran] { ran = true; }));
        EXPECT_TRUE(ran) << "delay " << delay;
    }
}

TEST(DeferredCalls, PositiveDelayWaitsForScaledTime)
{
    Engine::World world;
    // Stays -1 until the callback stores the frame it ran in.
    int frame = -1;
    DeferredCalls::CallWaitForSeconds(0.5f, Engine::Unowned([&frame] { frame = Engine::Time::frameCount(); }));
    world.Step(0.1f);
    EXPECT_EQ(frame, -1) << "never in the same frame";
    // More steps than needed: 0.5 seconds at 0.1 per step are used up in frame 5, and the recorded
    // number shows that it ran then.
    world.StepFrames(10, 0.1f);
    EXPECT_EQ(frame, 5);
}

TEST(DeferredCalls, OneFrameCallRunsInTheNextFrame)
{
    Engine::World world;
    int frame = -1;
    DeferredCalls::CallWaitForOneFrame(Engine::Unowned([&frame] { frame = Engine::Time::frameCount(); }));
    EXPECT_EQ(frame, -1);
    world.StepFrames(3);
    EXPECT_EQ(frame, 1);
}

TEST(DeferredCalls, OutliveTheSceneThatAskedForThem)
{
    Engine::SceneRegistry::Register("DeferredA", [] {});
    Engine::SceneRegistry::Register("DeferredB", [] {});
    Engine::World world;
    world.LoadSceneImmediately("DeferredA");
    bool ran = false;
    DeferredCalls::CallWaitForSeconds(0.2f, Engine::Unowned([&ran] { ran = true; }));
    world.LoadScene("DeferredB");
    // The delay of 0.2 seconds takes 4 steps of 0.05, so 20 leave ample time for both the scene
    // change and the call.
    world.StepFrames(20, 0.05f);
    EXPECT_EQ(world.activeSceneName(), "DeferredB");
    EXPECT_TRUE(ran);
}

} // namespace
