/*
 * A small dialog gets a looping Idle state and a half-second Open state; the tests step the world
 * a sixtieth of a second at a time and compare poses, state info and a journal of events. The Open
 * trigger leads from Idle to Open, and the end of Open leads back without a trigger. The step that
 * enters a state at its start shows time 0, so an event at t seconds is heard t * 60 frames after
 * the entry frame. Journal entries carry the frame number, which pins down both order and timing.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::AnimationClip;
using Engine::Animator;
using Engine::GameObject;
using Engine::Vector3;

constexpr float Frame = 1.0f / 60.0f;
using Property = AnimationClip::Property;

/// Writes every event it hears as "frame:function(parameter)"; switches its
/// object off on "ActiveFalse" the way the observers do.
class Journal final : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    explicit Journal(std::vector<std::string>* out)
        : lines(out)
    {
    }
    void OnAnimationEvent(const std::string& function, const std::string& parameter) override
    {
        lines->push_back(
            std::to_string(Engine::World::Current().clock().frameCount) + ":" + function + "(" + parameter + ")");
        if (function == "ActiveFalse") {
            gameObject().SetActive(false);
        }
    }
    // Points at the fixture's vector, which is declared before the world and so is still there
    // while the world is torn down.
    std::vector<std::string>* lines;
};

// The three curves use one timeline of 0.5 s, so at 0.25 s the panel is at half size, the icon at
// 45 degrees and the badge has just been switched on. The events sit at the start, middle and end
// to cover both edges of the clip.
std::shared_ptr<AnimationClip> OpenClip()
{
    auto clip = std::make_shared<AnimationClip>("Open");
    clip->AddCurve("Panel", Property::Scale, {{0.0f, Vector3(0.0f)}, {0.5f, Vector3(1.0f)}})
        .AddCurve("Panel/Icon", Property::Rotation, {{0.0f, Vector3(0, 0, 0)}, {0.5f, Vector3(0, 0, 90)}})
        .AddCurve("Panel/Badge", Property::Active, {{0.0f, Vector3(0.0f)}, {0.25f, Vector3(1.0f)}})
        .AddEvent(0.0f, "PlaySE", "click")
        .AddEvent(0.25f, "KeyFrame", "half")
        .AddEvent(0.5f, "AnimationEnd");
    return clip;
}

// y goes 0, 1, 0 over one second, so the pose where the loop wraps matches the one it starts from,
// and the event marks the peak.
std::shared_ptr<AnimationClip> IdleClip()
{
    auto clip = std::make_shared<AnimationClip>("Idle", true);
    clip->AddCurve(
            "", Property::Position, {{0.0f, Vector3(0, 0, 0)}, {0.5f, Vector3(0, 1, 0)}, {1.0f, Vector3(0, 0, 0)}})
        .AddEvent(0.5f, "KeyFrame", "top");
    return clip;
}

class AnimatorTest : public ::testing::Test {
protected:
    // The body runs after the member initialisers below, so root and animator already exist here.
    // The children are created under the names that the curve paths of Open use.
    AnimatorTest()
    {
        GameObject& panel = GameObject::Create("Panel", &root.transform());
        GameObject::Create("Icon", &panel.transform());
        GameObject::Create("Badge", &panel.transform());
        root.AddComponent<Journal>(&events);
        animator.AddState("Idle", IdleClip()).AddState("Open", OpenClip()).SetDefaultState("Idle");
        animator.AddTransition("Idle", "Open", "Open").AddExitTransition("Open", "Idle");
    }
    // The result of the lookup is dereferenced at once, so the path must name an existing child.
    Engine::Transform& Child(const char* path) { return *AnimationClip::FindPath(root.transform(), path); }

    TestSupport::LogCapture log;
    std::vector<std::string> events;
    Engine::World world;
    GameObject& root = GameObject::Create("Dialog");
    Animator& animator = root.AddComponent<Animator>();
};

TEST_F(AnimatorTest, PlayShowsTheFirstPoseAtOnceThenFollowsTheKeysAndFiresEventsOnTime)
{
    world.StepFrames(1, Frame);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Idle") << "the default state";
    events.clear();

    animator.Play("Open", 0, 0.0f);
    world.StepFrames(1, Frame); // frame 2: the first pose, time 0
    EXPECT_EQ(Child("Panel").localScale, Vector3(0.0f));
    EXPECT_FALSE(Child("Panel/Badge").gameObject().activeSelf());
    world.StepFrames(15, Frame); // frame 17: 0.25 s
    // 15 steps past the first pose are 0.25 s: scale 0.25 / 0.5 = 0.5, rotation half of 90, and
    // normalized time 0.5 because it is measured in clip lengths, not seconds.
    EXPECT_NEAR(Child("Panel").localScale.x, 0.5f, 1e-4f);
    EXPECT_NEAR(Child("Panel/Icon").localEulerAngles().z, 45.0f, 1e-2f);
    EXPECT_TRUE(Child("Panel/Badge").gameObject().activeSelf());
    const Animator::StateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Open"));
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FALSE(info.loop);
    world.StepFrames(15, Frame); // frame 32: the end, then back to Idle by the exit transition
    // The last pose and the end event are still delivered in the step that leaves Open, although
    // the state info already says Idle.
    EXPECT_EQ(Child("Panel").localScale, Vector3(1.0f));
    EXPECT_EQ(events, (std::vector<std::string>{"2:PlaySE(click)", "17:KeyFrame(half)", "32:AnimationEnd()"}));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(AnimatorTest, TriggersWaitForTheirTransitionAndAreConsumedOnce)
{
    world.StepFrames(1, Frame);
    animator.SetTrigger("Open");
    // A trigger is a flag and not a counter: setting it twice still gives a single transition,
    // after which it reads as unset.
    animator.SetTrigger("Open");
    world.StepFrames(1, Frame);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Open");
    EXPECT_FALSE(animator.IsTriggerSet("Open"));

    // Set while in "Open", which has no such transition: kept until the
    // exit transition is back in "Idle", then used at once.
    animator.SetTrigger("Open");
    // Frame 31 is 29/60 s into Open, one step short of its end, so the trigger is still waiting.
    world.StepFrames(29, Frame);
    EXPECT_TRUE(animator.IsTriggerSet("Open"));
    // Frame 32 ends Open, passes through Idle and enters Open again in the same step, which is why
    // a second click is journalled at frame 32.
    world.StepFrames(2, Frame);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Open");
    EXPECT_FALSE(animator.IsTriggerSet("Open"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "2:PlaySE(click)"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "32:PlaySE(click)"), 1);

    // The second Open, entered at frame 32, ends at frame 62; this stops at frame 64, safely in
    // Idle.
    world.StepFrames(31, Frame);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Idle");
    animator.SetTrigger("Open");
    animator.ResetTrigger("Open");
    world.StepFrames(2, Frame);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Idle");

    animator.SetTrigger("Close");
    EXPECT_TRUE(log.Has("Animator.SetTrigger: no transition of Dialog uses trigger \"Close\""));
}

TEST_F(AnimatorTest, LoopingStatesWrapFireEachLoopAndCountLoops)
{
    world.StepFrames(1, Frame); // Idle at 0
    world.StepFrames(150, Frame); // 2.5 s
    EXPECT_NEAR(root.transform().localPosition.y, 1.0f, 1e-3f);
    // Normalized time is not wrapped for a loop: the whole part counts finished loops and the
    // fraction is the place in the current one. The peak falls 30, 90 and 150 frames after frame
    // 1.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 2.5f, 1e-3f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().loop);
    EXPECT_EQ(events, (std::vector<std::string>{"31:KeyFrame(top)", "91:KeyFrame(top)", "151:KeyFrame(top)"}));

    // The start offset is a fraction of the clip: 0.25 of one second lies halfway up the climb to
    // the peak at 0.5 s, so y is 0.5.
    animator.Play("Idle", -1, 0.25f);
    world.StepFrames(1, Frame);
    EXPECT_NEAR(root.transform().localPosition.y, 0.5f, 1e-4f) << "entered a quarter in";
}

TEST_F(AnimatorTest, SwitchingTheObjectOffFromAnEventStopsTheRestOfTheFrame)
{
    auto clip = std::make_shared<AnimationClip>("Vanish");
    // Three events share one time to show that they fire in the order they were added and that the
    // last is dropped once the second has switched the object off. 0.1 s is 6 steps after the
    // entry at frame 1, hence frame 7. There are no curves, so the length is set by hand.
    clip->AddEvent(0.1f, "KeyFrame", "a").AddEvent(0.1f, "ActiveFalse").AddEvent(0.1f, "KeyFrame", "b").SetLength(1.0f);
    animator.AddState("Vanish", clip);
    animator.Play("Vanish");
    world.StepFrames(20, Frame);
    EXPECT_FALSE(root.activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"7:KeyFrame(a)", "7:ActiveFalse()"}));
    root.SetActive(true);
    world.StepFrames(1, Frame);
    EXPECT_EQ(events.back(), "7:ActiveFalse()") << "events already passed are not repeated";
}

TEST_F(AnimatorTest, BadNamesAreLoggedAndChangeNothing)
{
    world.StepFrames(1, Frame);
    animator.Play("Missing");
    animator.Play("Open", 1);
    world.StepFrames(1, Frame);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Idle");
    EXPECT_TRUE(log.Has("Animator.Play: state \"Missing\" doesn't exist on Dialog"));
    EXPECT_TRUE(log.Has("Animator.Play: layer 1 doesn't exist, only layer 0"));

    auto clip = std::make_shared<AnimationClip>("Lost");
    clip->AddCurve("Nobody/Home", Property::Position, {{0.0f, Vector3(1.0f)}});
    animator.AddState("Lost", clip);
    animator.Play("Lost");
    world.StepFrames(3, Frame);
    // The state is sampled over three steps, yet the missing child is reported a single time and
    // not once per frame.
    EXPECT_EQ(log.Count("Animator: Dialog has no child \"Nobody/Home\" animated by state \"Lost\""), 1);
}

} // namespace
