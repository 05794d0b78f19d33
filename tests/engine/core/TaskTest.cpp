/*
 * Checks how coroutine tasks are started by a component and resumed by world steps. Tasks report
 * through pointers to the test's local variables, and the frame counter, which starts at 0 and
 * rises by one per step, tells when a part ran. The cases cover waits, nested tasks, exceptions
 * and what ends a task early: its object being destroyed or a stop request.
 */
#include "engine/core/Task.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TaskRunner.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using Engine::GameObject;
using Engine::Task;
using Engine::World;

class Host final : public Engine::Component { };

Task _Journal(std::vector<int>* out)
{
    out->push_back(Engine::Time::frameCount());
    co_await Engine::NextFrame();
    out->push_back(Engine::Time::frameCount());
    co_await Engine::NextFrame();
    out->push_back(Engine::Time::frameCount());
}

TEST(Task, RunsAtOnceUpToItsFirstWaitThenOncePerFrame)
{
    World world;
    auto& host = GameObject::Create("host").AddComponent<Host>();
    std::vector<int> frames;
    host.StartTask(_Journal(&frames));
    EXPECT_EQ(frames, (std::vector<int>{0}));
    // The task ends in the second of these steps; the third shows that a finished task is not
    // resumed.
    world.StepFrames(3);
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(world.tasks().runningCount(), 0);
}

// Leaves frameOut untouched until the wait is over, so the caller's -1 means it never resumed.
Task _AfterSeconds(float seconds, bool real, int* frameOut)
{
    if (real) {
        co_await Engine::RealSeconds(seconds);
    } else {
        co_await Engine::Seconds(seconds);
    }
    *frameOut = Engine::Time::frameCount();
}

struct WaitCase {
    const char* name;
    float seconds;
    bool real;
    float timeScale;
    int expectedFrame; // with a 0.1 s step
};

class TaskWaits : public ::testing::TestWithParam<WaitCase> { };

TEST_P(TaskWaits, ResumeInTheFirstFrameTheTimeHasPassed)
{
    const WaitCase& c = GetParam();
    World world;
    Engine::Time::SetTimeScale(c.timeScale);
    auto& host = GameObject::Create("host").AddComponent<Host>();
    int frame = -1;
    host.StartTask(_AfterSeconds(c.seconds, c.real, &frame));
    // 30 steps make 3 s of real time, well past the slowest case that ends, at frame 10.
    world.StepFrames(30, 0.1f);
    EXPECT_EQ(frame, c.expectedFrame);
}

// Scaled waits count step times scale: at 0.5 a 0.1 s step adds 0.05 s, so 0.5 s takes 10 frames,
// and at 0 the wait never ends. The real wait ignores a scale of 0.25 and ends after 5.
INSTANTIATE_TEST_SUITE_P(Cases, TaskWaits,
    ::testing::Values(WaitCase{"scaled", 0.5f, false, 1.0f, 5}, WaitCase{"scaledSlowMotion", 0.5f, false, 0.5f, 10},
        WaitCase{"realIgnoresScale", 0.5f, true, 0.25f, 5}, WaitCase{"zeroStillWaitsAFrame", 0.0f, false, 1.0f, 1},
        WaitCase{"pausedClockNeverResumes", 0.5f, false, 0.0f, -1}),
    [](const auto& p) { return std::string(p.param.name); });

Task _Child(std::vector<std::string>* log)
{
    log->push_back("child start");
    co_await Engine::NextFrame();
    log->push_back("child end");
}

Task _Parent(std::vector<std::string>* log)
{
    log->push_back("parent start");
    co_await _Child(log);
    log->push_back("parent after child");
    co_await Engine::Until([] { return Engine::Time::frameCount() >= 4; });
    log->push_back("parent done");
}

TEST(Task, AwaitingAChildRunsItToItsEndFirst)
{
    World world;
    auto& host = GameObject::Create("host").AddComponent<Host>();
    std::vector<std::string> log;
    host.StartTask(_Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    // The child ends in frame 1 and the parent goes on in that same step, without losing a frame
    // to the return.
    world.Step(0.016f);
    EXPECT_EQ(log.back(), "parent after child");
    // Frames 2 and 3 leave the condition false; the step after them is frame 4.
    world.StepFrames(2);
    EXPECT_EQ(log.back(), "parent after child");
    world.Step(0.016f);
    EXPECT_EQ(log.back(), "parent done");
}

Task _Forever(int* ticks)
{
    for (;;) {
        *ticks += 1;
        co_await Engine::NextFrame();
    }
}

TEST(Task, DiesWithItsHostAndWaitsWhileTheHostIsSwitchedOff)
{
    World world;
    GameObject& object = GameObject::Create("host");
    auto& host = object.AddComponent<Host>();
    int ticks = 0;
    host.StartTask(_Forever(&ticks));
    world.StepFrames(2);
    EXPECT_EQ(ticks, 3);
    object.SetActive(false);
    world.StepFrames(2);
    EXPECT_EQ(ticks, 3);
    object.SetActive(true);
    world.Step(0.016f);
    EXPECT_EQ(ticks, 4);
    object.Destroy();
    world.StepFrames(3);
    EXPECT_EQ(ticks, 5) << "runs in the frame of the request, then dies with the object";
    EXPECT_EQ(world.tasks().runningCount(), 0);
}

// Waits first, so that the throw happens in a later step and not inside StartTask.
Task _Throws()
{
    co_await Engine::NextFrame();
    throw std::runtime_error("boom");
}

Task _CatchesChild(bool* caught)
{
    try {
        co_await _Throws();
    } catch (const std::runtime_error&) {
        *caught = true;
    }
}

TEST(Task, ExceptionOfAChildReachesTheParent)
{
    World world;
    auto& host = GameObject::Create("host").AddComponent<Host>();
    bool caught = false;
    host.StartTask(_CatchesChild(&caught));
    world.StepFrames(2);
    EXPECT_TRUE(caught);
}

// The stop request comes from the coroutine that is running, so its frame cannot be freed until it
// next suspends. A resume after that would add 100 and make the result 101.
Task _StopsItself(Host* host, int* after)
{
    co_await Engine::NextFrame();
    host->StopAllTasks();
    *after += 1; // the running chain finishes its step, then is dropped
    co_await Engine::NextFrame();
    *after += 100;
}

TEST(Task, StoppingFromInsideTheRunningTaskIsSafe)
{
    World world;
    auto& host = GameObject::Create("host").AddComponent<Host>();
    int after = 0;
    host.StartTask(_StopsItself(&host, &after));
    world.StepFrames(3);
    EXPECT_EQ(after, 1);
}

} // namespace
