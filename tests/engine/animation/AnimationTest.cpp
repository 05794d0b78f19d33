/*
 * Clips are played on one object in a world that is stepped by hand at 60 frames a second, and the
 * tests read back the pose, blend weights, clip times and events. The first step after a clip
 * starts shows it at time 0, so n steps reach (n - 1) / 60 seconds, and the step counts below
 * depend on that. The fixture builds a fresh object, player and event listener for each test.
 */
#include "engine/animation/Animation.h"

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
using Engine::GameObject;
using Engine::Vector3;

constexpr float Frame = 1.0f / 60.0f;
using Property = AnimationClip::Property;

class Heard final : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    void OnAnimationEvent(const std::string& function, const std::string& parameter) override
    {
        lines.push_back(function + "(" + parameter + ")");
    }
    std::vector<std::string> lines;
};

// x stays constant while y climbs from 0 to 2 in one second, so the x of a pose tells which clip
// is showing and its y how far that clip has played.
std::shared_ptr<AnimationClip> Slide(const char* name, float x, bool loop)
{
    auto clip = std::make_shared<AnimationClip>(name, loop);
    clip->AddCurve("", Property::Position, {{0.0f, Vector3(x, 0, 0)}, {1.0f, Vector3(x, 2, 0)}});
    return clip;
}

class AnimationTest : public ::testing::Test {
protected:
    TestSupport::LogCapture log;
    // Members are built in this order, so the world exists before Create, which is not told which
    // world to use.
    Engine::World world;
    GameObject& object = GameObject::Create("Model");
    Engine::Animation& animation = object.AddComponent<Engine::Animation>();
    Heard& heard = object.AddComponent<Heard>();
};

TEST_F(AnimationTest, AClipThatDoesNotLoopStopsAtItsEndAndKeepsItsLastPose)
{
    auto jump = Slide("jump", 0.0f, false);
    jump->AddEvent(0.5f, "KeyFrame", "top");
    animation.AddClip(jump);
    animation.playAutomatically = false;
    world.StepFrames(1, Frame);
    EXPECT_FALSE(animation.isPlaying()) << "not played automatically";

    EXPECT_TRUE(animation.Play("jump"));
    EXPECT_TRUE(animation.IsPlaying("jump"));
    // 31 steps reach 30/60 = 0.5 s, where y is halfway to 2 and the event is due in that very
    // step.
    world.StepFrames(31, Frame);
    EXPECT_NEAR(object.transform().localPosition.y, 1.0f, 1e-4f);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"KeyFrame(top)"}));
    world.StepFrames(30, Frame);
    EXPECT_FALSE(animation.IsPlaying("jump"));
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_EQ(object.transform().localPosition.y, 2.0f);
    world.StepFrames(5, Frame);
    EXPECT_EQ(object.transform().localPosition.y, 2.0f);

    EXPECT_TRUE(animation.Play("jump"));
    world.StepFrames(1, Frame);
    EXPECT_EQ(object.transform().localPosition.y, 0.0f) << "an ended clip plays again from its start";
}

TEST_F(AnimationTest, CrossFadeBlendsByWeightAndStopsTheFadedClip)
{
    animation.AddClip(Slide("left", 0.0f, true));
    animation.AddClip(Slide("right", 4.0f, true));
    world.StepFrames(1, Frame);
    EXPECT_TRUE(animation.IsPlaying("left")) << "the first clip is the default, played on start";

    animation.CrossFade("right", 0.5f);
    world.StepFrames(16, Frame); // 0.25 s into the fade
    // The fade is half over (0.25 / 0.5), so x is 0 * 0.5 + 4 * 0.5 = 2.
    EXPECT_NEAR(animation.GetWeight("right"), 0.5f, 1e-3f);
    EXPECT_NEAR(animation.GetWeight("left"), 0.5f, 1e-3f);
    EXPECT_NEAR(object.transform().localPosition.x, 2.0f, 1e-2f);
    EXPECT_TRUE(animation.IsPlaying("left"));
    // Now 30/60 = 0.5 s have passed, the whole fade, and the old clip must stop even though it
    // loops.
    world.StepFrames(15, Frame);
    EXPECT_FALSE(animation.IsPlaying("left"));
    EXPECT_TRUE(animation.IsPlaying("right"));
    EXPECT_NEAR(object.transform().localPosition.x, 4.0f, 1e-4f);
    EXPECT_NEAR(animation.GetTime("right"), 0.5f, 1e-3f) << "the faded-in clip started at its beginning";
}

TEST_F(AnimationTest, UnknownClipsAreLoggedAndChangeNothing)
{
    animation.AddClip(Slide("left", 0.0f, true));
    world.StepFrames(1, Frame);
    EXPECT_FALSE(animation.Play("nothing"));
    animation.CrossFade("nothing");
    EXPECT_TRUE(animation.IsPlaying("left"));
    EXPECT_TRUE(log.Has("Animation.Play: Model has no clip \"nothing\""));
    EXPECT_TRUE(log.Has("Animation.CrossFade: Model has no clip \"nothing\""));
}

} // namespace
