/*
 * Checks LegacyAnimationObserver on top of the Animation component, which plays clips by name
 * instead of by trigger. PlayTransition starts a clip and stores the callbacks; once stepped
 * frames have carried the clip to its end, the observer reports completion and empties its key and
 * callback. The cases differ in what happens while a report is pending: it is dropped, supplied
 * late, or followed by a new one from inside the callback.
 */
#include "framework/ui/observers/LegacyAnimationObserver.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/LogCapture.h"

namespace {

using Client::Framework::LegacyAnimationObserver;
using Engine::AnimationClip;
using Engine::GameObject;

constexpr float Frame = 1.0f / 60.0f;

class LegacyAnimationObserverTest : public ::testing::Test {
protected:
    LegacyAnimationObserverTest()
    {
        // Switched off so that a clip runs because the observer started it, which is what the
        // IsPlaying check relies on.
        animation.playAutomatically = false;
        for (const char* name : {"wave", "bow"}) {
            auto clip = std::make_shared<AnimationClip>(name);
            // No length is set explicitly; the last curve key, at 0.5 s, is the latest point in
            // the clip, and the frame counts below are measured against it.
            clip->AddCurve(
                "", AnimationClip::Property::Position, {{0.0f, Engine::Vector3(0.0f)}, {0.5f, Engine::Vector3(1.0f)}});
            clip->AddEvent(0.25f, "KeyFrame", name);
            animation.AddClip(clip);
        }
    }

    TestSupport::LogCapture log;
    Engine::World world;
    // Members are initialised in declaration order: the world must exist before the model, and the
    // model before the components added to it.
    GameObject& model = GameObject::Create("Model");
    Engine::Animation& animation = model.AddComponent<Engine::Animation>();
    LegacyAnimationObserver& observer = model.AddComponent<LegacyAnimationObserver>();
};

TEST_F(LegacyAnimationObserverTest, AnEndedClipReportsOnceAndIsForgotten)
{
    int ended = 0;
    std::vector<std::string> keys;
    observer.PlayTransition("wave", Engine::Unowned([&keys](const std::string& key) { keys.push_back(key); }),
        Engine::Unowned([&] { ++ended; }));
    EXPECT_TRUE(animation.IsPlaying("wave"));
    // 40 frames are 0.667 s, past the end of the 0.5 s clip.
    world.StepFrames(40, Frame);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(keys, (std::vector<std::string>{"wave"}));
    EXPECT_EQ(log.Count("AnimationEnd"), 1);
    EXPECT_TRUE(observer.currentAnimationKey.empty());
    EXPECT_FALSE(observer.onCompleted);
    world.StepFrames(10, Frame);
    EXPECT_EQ(ended, 1);
}

TEST_F(LegacyAnimationObserverTest, ANewTransitionWithoutCallbacksDropsThePendingReport)
{
    int ended = 0;
    observer.PlayTransition("wave", Engine::Unowned([&] { ++ended; }));
    world.StepFrames(5, Frame);
    // After 5 frames, 0.083 s, wave is still running and its report is pending. It must not fire
    // later when bow ends.
    observer.PlayTransition("bow");
    world.StepFrames(60, Frame);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(observer.currentAnimationKey, "bow") << "nothing pending, so nothing empties the key";
}

TEST_F(LegacyAnimationObserverTest, CallbacksAreKeptEvenWhenTheTransitionDoesNothing)
{
    int ended = 0;
    observer.PlayTransition("wave");
    world.StepFrames(5, Frame);
    // The clip is already playing and is not started anew, but the late callback still has to be
    // stored to be called at its end.
    observer.PlayTransition("wave", Engine::Unowned([&] { ++ended; }));
    world.StepFrames(60, Frame);
    EXPECT_EQ(ended, 1);
}

TEST_F(LegacyAnimationObserverTest, AReportThatStartsTheNextClipKeepsTheNextReport)
{
    std::vector<std::string> order;
    // The inner call stores bow's callback while wave's is still running. The observer must
    // therefore clear its state before it calls out; clearing afterwards would wipe the new
    // callback and the order would stop at wave.
    observer.PlayTransition("wave", Engine::Unowned([&] {
        order.push_back("wave");
        observer.PlayTransition("bow", Engine::Unowned([&] { order.push_back("bow"); }));
    }));
    world.StepFrames(120, Frame);
    EXPECT_EQ(order, (std::vector<std::string>{"wave", "bow"}));
}

TEST(LegacyAnimationObserverAlone, WithoutAClipPlayerAReportComesAtOnce)
{
    TestSupport::LogCapture log;
    Engine::World world;
    auto& observer = GameObject::Create("Bare").AddComponent<LegacyAnimationObserver>();
    int ended = 0;
    observer.PlayTransition("wave", Engine::Unowned([&] { ++ended; }));
    // One frame is far shorter than a clip: with nothing to wait for, completion is reported at
    // once, so a caller is not left waiting.
    world.StepFrames(1, Frame);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(log.Count("LegacyAnimationObserver: Bare has no Animation"), 1);
}

} // namespace
