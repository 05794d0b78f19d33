/*
 * Checks AnimationObserver as the link between an Animator and its listeners. A play call acts on
 * the Animator, stepped frames run the clip, and the clip's events return to the observer, which
 * passes them on to kept callbacks, the object's active flag or the sound manager. The fixture
 * extends ObserverWorld, whose SetUp has to run before the dialog is created. Key frames gather in
 * one list, so the count of a name tells how often that clip was entered. One test outside the
 * fixture covers an object with no Animator.
 */
#include "framework/ui/observers/AnimationObserver.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "framework/sound/SoundManager.h"
#include "tests/framework/ui/observers/ObserverWorld.h"

namespace {

using Client::Framework::AnimationObserver;
using Engine::AnimationClip;
using Engine::GameObject;

/// A dialog: "Idle" loops; "Open" and "Close" are entered by their triggers
/// from any state, report a key frame at their start and their end.
class AnimationObserverTest : public ObserverWorld {
protected:
    void SetUp() override
    {
        ObserverWorld::SetUp();
        dialog = &GameObject::Create("Dialog");
        animator = &dialog->AddComponent<Engine::Animator>();
        observer = &dialog->AddComponent<AnimationObserver>();
        auto idle = std::make_shared<AnimationClip>("Idle", true);
        idle->SetLength(1.0f);
        animator->AddState("Idle", idle).SetDefaultState("Idle");
        // The name serves as state, trigger and key-frame text alike, so counting a name in
        // keyFrames counts the entries into that state.
        for (const char* name : {"Open", "Close"}) {
            auto clip = std::make_shared<AnimationClip>(name);
            clip->AddEvent(0.0f, "KeyFrame", name).AddEvent(0.25f, "AnimationEnd");
            animator->AddState(name, clip);
            animator->AddTransition("", name, name);
        }
        observer->keyFrameNotify = Engine::Unowned([this](const std::string& key) { keyFrames.push_back(key); });
        // One frame is stepped so that every test starts from an animator that has already run in
        // its default state.
        Frames(1);
    }

    int Count(const std::string& key) const
    {
        return static_cast<int>(std::count(keyFrames.begin(), keyFrames.end(), key));
    }

    GameObject* dialog = nullptr;
    Engine::Animator* animator = nullptr;
    AnimationObserver* observer = nullptr;
    std::vector<std::string> keyFrames;
};

TEST_F(AnimationObserverTest, TheSameTransitionTwiceSetsItsTriggerOnceUnlessForced)
{
    observer->PlayTransition("Open", false);
    Frames(1);
    // The frame before has used up the trigger. Repeating the key unforced must not set it again,
    // or the clip would restart and the count would reach 2.
    observer->PlayTransition("Open", false);
    Frames(1);
    EXPECT_EQ(Count("Open"), 1);
    EXPECT_FALSE(animator->IsTriggerSet("Open"));

    observer->PlayTransition("Open", true);
    Frames(1);
    EXPECT_EQ(Count("Open"), 2) << "forced: reset and set again";
    EXPECT_EQ(observer->currentAnimationKey, "Open");
}

TEST_F(AnimationObserverTest, ANewKeyResetsThePreviousKeysTrigger)
{
    observer->PlayTransition("Open");
    // No frame runs between the two calls, so without a reset both triggers would be waiting when
    // the animator next looks, and Open could be entered as well.
    observer->PlayTransition("Close");
    Frames(1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Close");
    EXPECT_EQ(Count("Open"), 0) << "the trigger of the key left behind was reset";
    EXPECT_FALSE(animator->IsTriggerSet("Open"));
}

TEST_F(AnimationObserverTest, TheClipsEndEventCallsTheKeptCallbackEachTime)
{
    int ended = 0;
    observer->Play("Open", Engine::Unowned([&] { ++ended; }));
    // 16 frames are 16 / 60 = 0.267 s, just past the end event at 0.25 s.
    Frames(16);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(observer->currentAnimationKey, "Open");

    observer->Play("Open", nullptr);
    Frames(16);
    EXPECT_EQ(ended, 2) << "an empty callback keeps the previous, which stays set";

    std::vector<std::string> seen;
    // The new callback adds 10 to tell it from the old one: 2 + 10 = 12, while 13 would mean that
    // the replaced callback still ran.
    observer->PlayTransition("Close", Engine::Unowned([&seen](const std::string& key) { seen.push_back(key); }),
        Engine::Unowned([&] { ended += 10; }));
    Frames(16);
    EXPECT_EQ(seen, (std::vector<std::string>{"Close"}));
    EXPECT_EQ(ended, 12);
}

TEST_F(AnimationObserverTest, ActiveEventsSwitchTheObjectAndUnknownEventsAreLogged)
{
    auto vanish = std::make_shared<AnimationClip>("Vanish");
    vanish->AddEvent(0.1f, "Wobble").AddEvent(0.2f, "ActiveFalse").SetLength(0.5f);
    animator->AddState("Vanish", vanish);
    observer->Play("Vanish");
    // 20 frames are 0.333 s, past both events at 0.1 s and 0.2 s but short of the clip's 0.5 s
    // length.
    Frames(20);
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_TRUE(log.Has("AnimationObserver: the clip event \"Wobble\" of Dialog has no receiver"));
    observer->ActiveTrue();
    EXPECT_TRUE(dialog->activeSelf());
}

TEST_F(AnimationObserverTest, APlaySEEventPlaysTheEffectWithoutAnInterval)
{
    LoadEffects({"click"});
    auto& sound = Client::Framework::SoundManager::Instance();
    auto tap = std::make_shared<AnimationClip>("Tap");
    tap->AddEvent(0.0f, "PlaySE", "click").AddEvent(0.05f, "PlaySE", "click").SetLength(0.5f);
    animator->AddState("Tap", tap);
    observer->Play("Tap");
    // 4 frames are 0.067 s, enough to pass the second event at 0.05 s. Finding two players
    // requires the first click to be sounding still.
    Frames(4);
    const auto& click = sound.SEClip.at("click");
    const int players = static_cast<int>(std::count_if(sound.SEsources.begin(), sound.SEsources.end(),
        [&click](Engine::AudioSource* s) { return s->isPlaying() && s->clip() == click; }));
    EXPECT_EQ(players, 2) << "no interval: the second event is not throttled";
    EXPECT_TRUE(sound.playingSEDict.empty());
}

TEST(AnimationObserverAlone, WithoutAnAnimatorItLogsOnceAndKeepsTheKey)
{
    TestSupport::LogCapture log;
    Engine::World world;
    auto& observer = GameObject::Create("Lonely").AddComponent<AnimationObserver>();
    // Both plays find no Animator, yet the message may appear just once, while the key still moves
    // on from Open to Close.
    observer.PlayTransition("Open");
    observer.Play("Close");
    EXPECT_EQ(observer.currentAnimationKey, "Close");
    EXPECT_EQ(log.Count("AnimationObserver: Lonely has no Animator"), 1);
    observer.AnimationEnd(); // the default callback does nothing
    observer.KeyFrame("x");
}

} // namespace
