/*
 * Steps the play screen's overlay frame by frame and checks its timing: stage captions, the fading
 * cover, the progress gauge and the tap effects. The fixture builds the layout into its own world
 * and keeps the returned references, through which tests start an animation and then read colours,
 * fill amounts and callback counters. Time passes only when a test steps the world at a fixed 1/60
 * s, so durations become exact frame counts. Tap tests go through the input queue, and the last
 * test checks a rendered picture.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/resources/ResourceManager.h"
#include "framework/ui/widgets/TextEffectObserver.h"
#include "framework/ui/widgets/TextTypewriter.h"
#include "game/layouts/hud/HudLayout.h"
#include "tests/game/ui/hud/HudTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using Client::Game::GameContainer;
using Client::Game::HudLayout;
using Client::Game::TelopContainer;
using HudSupport::Frame;
using HudSupport::StepSeconds;

class HudTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Input::Reset();
        refs = HudLayout::Build();
        // The tap effect's template load finishes in the first frames.
        world.StepFrames(2, Frame);
    }
    void TearDown() override { Engine::Input::Reset(); }

    // The enum value doubles as the position in telopList, so the two must keep the same order;
    // at() throws if an entry is absent.
    Client::Framework::TextEffectObserver& Telop(TelopContainer::Telop telop)
    {
        return *refs.telopContainer->telopList.at(static_cast<std::size_t>(telop));
    }
    Engine::Image& Cover() { return *refs.gameContainer->gameOverFadeImage; }

    // Declared before the world so that it is destroyed after it and still captures what is logged
    // while the world goes away.
    TestSupport::LogCapture log;
    Engine::World world;
    HudLayout::References refs;
};

TEST_F(HudTest, TelopShowsItsCaptionAnimatesThenCallsBackOnceAndHides)
{
    struct Case {
        TelopContainer::Telop telop;
        std::string text;
        std::string expected;
    };
    // An empty text keeps the authored caption.
    const std::vector<Case> cases{{TelopContainer::Telop::Start, "Stage12", "Stage12"},
        {TelopContainer::Telop::Failed, "", "FAILED"}, {TelopContainer::Telop::Clear, "", "CLEAR!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        auto& telop = Telop(c.telop);
        int completed = 0;
        refs.gameContainer->PlayTelop(c.telop, Engine::Unowned([&completed] { completed += 1; }), c.text);
        EXPECT_TRUE(telop.gameObject().activeSelf());
        world.Step(Frame);
        EXPECT_EQ(completed, 0) << "the caption is still being written";
        StepSeconds(world, 1.5f);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(telop.text->text, c.expected);
        EXPECT_FALSE(telop.gameObject().activeSelf());
        // Another second of frames would reveal a callback that fires twice.
        StepSeconds(world, 1.0f);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(HudTest, TelopWaitsItsAfterDelayOnceTheAnimationHasEnded)
{
    auto& telop = Telop(TelopContainer::Telop::Start);
    int completedFrame = -1;
    int animationEndFrame = -1;
    refs.telopContainer->Play(TelopContainer::Telop::Start,
        Engine::Unowned([&] { completedFrame = Engine::Time::frameCount(); }), "Stage7", 1.0f);
    // Steps singly to catch the exact frame on which the animation stops and the one on which the
    // callback comes. It gives up after 180 frames, and the two ASSERTs below then report which
    // moment was never seen.
    for (int frame = 0; frame < HudSupport::Frames(3.0f) && completedFrame < 0; ++frame) {
        world.Step(Frame);
        if (animationEndFrame < 0 && !telop.animator->IsPlaying()) {
            animationEndFrame = Engine::Time::frameCount();
        }
    }
    ASSERT_GT(animationEndFrame, 0);
    ASSERT_GT(completedFrame, 0);
    // The delay counts from the end of the animation, not from Play. The tolerance of 2.5 frames,
    // about 0.04 s, allows for both moments being seen only on whole frames.
    EXPECT_NEAR(static_cast<float>(completedFrame - animationEndFrame) * Frame, 1.0f, 2.5f * Frame);
    EXPECT_EQ(telop.text->text, "Stage7");
}

TEST_F(HudTest, CoverFadesBothWaysInOneAndAHalfSeconds)
{
    EXPECT_FLOAT_EQ(Cover().color.a, 1.0f) << "a stage starts under the cover";
    int cleared = 0;
    refs.gameContainer->FadeIn(Engine::Unowned([&cleared] { cleared += 1; }));
    // This is 45 of the fade's 90 frames. The checks ask only for a value strictly between the
    // ends, so they do not depend on the easing curve.
    StepSeconds(world, 0.75f);
    const float halfway = Cover().color.a;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    StepSeconds(world, 0.7f);
    EXPECT_LT(Cover().color.a, halfway);
    EXPECT_EQ(cleared, 0) << "still fading at 1.45 s";
    // Brings the total to 93 frames, or 1.55 s, just past the end of the fade.
    StepSeconds(world, 0.1f);
    EXPECT_FLOAT_EQ(Cover().color.a, 0.0f);
    EXPECT_EQ(cleared, 1);

    int closed = 0;
    refs.gameContainer->FadeOut(Engine::Unowned([&closed] { closed += 1; }));
    StepSeconds(world, 1.55f);
    EXPECT_FLOAT_EQ(Cover().color.a, 1.0f);
    EXPECT_EQ(closed, 1);
}

TEST_F(HudTest, AFadeStartedDuringAnotherTakesOverAndBothCallersHearTheEnd)
{
    int cleared = 0;
    int closed = 0;
    refs.gameContainer->FadeIn(Engine::Unowned([&cleared] { cleared += 1; }));
    StepSeconds(world, 0.5f);
    refs.gameContainer->FadeOut(Engine::Unowned([&closed] { closed += 1; }));
    // No frame is stepped after FadeOut, so the first caller must be told from inside that call.
    EXPECT_EQ(cleared, 1) << "the interrupted fade's caller is not left waiting";
    const float from = Cover().color.a;
    EXPECT_GT(from, 0.0f);
    EXPECT_LT(from, 1.0f);
    // Long enough for both fades to have run out, so a first fade that was still active would show
    // up in the final alpha.
    StepSeconds(world, 1.55f);
    EXPECT_FLOAT_EQ(Cover().color.a, 1.0f) << "the first fade no longer pulls the cover back";
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(cleared, 1);
}

TEST_F(HudTest, GaugeFollowsProgressOnlyWhileMovableAndResetsOverItsDuration)
{
    auto& gauge = *refs.progressGauge;
    gauge.SetText("12", "13");
    StepSeconds(world, 0.55f);
    EXPECT_EQ(gauge.startText->text, "12");
    EXPECT_EQ(gauge.GoalText->text, "13");
    EXPECT_FLOAT_EQ(gauge.startText->color.a, 1.0f);
    EXPECT_FLOAT_EQ(gauge.GoalText->color.a, 1.0f);

    gauge.SetProgress(0.4f);
    EXPECT_FLOAT_EQ(gauge.gauge->fillAmount, 0.4f);
    // Freezing stops SetProgress from having an effect, but the reset below must still empty the
    // bar.
    gauge.SetGaugeMovable(false);
    gauge.SetProgress(0.9f);
    world.Step(Frame);
    EXPECT_FLOAT_EQ(gauge.gauge->fillAmount, 0.4f) << "a frozen bar ignores progress";

    // The bar runs from 0.4 down to 0 within one second and is looked at after 0.5, 0.95 and 1.05
    // s. The captions must already be invisible at the first look.
    gauge.ResetProgress(1.0f);
    StepSeconds(world, 0.5f);
    EXPECT_GT(gauge.gauge->fillAmount, 0.0f);
    EXPECT_LT(gauge.gauge->fillAmount, 0.4f);
    EXPECT_FLOAT_EQ(gauge.startText->color.a, 0.0f);
    EXPECT_FLOAT_EQ(gauge.GoalText->color.a, 0.0f);
    StepSeconds(world, 0.45f);
    EXPECT_GT(gauge.gauge->fillAmount, 0.0f) << "still emptying at 0.95 s";
    StepSeconds(world, 0.1f);
    EXPECT_FLOAT_EQ(gauge.gauge->fillAmount, 0.0f);

    // The next map makes the bar movable again while a reset may still run;
    // the new progress must stand.
    gauge.SetProgress(0.3f);
    gauge.ResetProgress(1.0f);
    gauge.SetGaugeMovable(true);
    gauge.SetProgress(0.05f);
    // The reset would still have 0.7 s to go. If it kept writing to the bar, the fill would not
    // stay at 0.05.
    StepSeconds(world, 0.3f);
    EXPECT_FLOAT_EQ(gauge.gauge->fillAmount, 0.05f);
}

class TapEffectTest : public HudTest {
protected:
    // Empty slots are kept as null so that positions here match those in touchEffectList.
    std::vector<Engine::GameObject*> Effects()
    {
        std::vector<Engine::GameObject*> effects;
        for (const auto& effect : refs.tapEffectManager->touchEffectList) {
            effects.push_back(effect ? &effect->gameObject() : nullptr);
        }
        return effects;
    }
    static Engine::Vector2 Where(Engine::GameObject& effect)
    {
        return HudSupport::CentreOf(*effect.GetComponent<Engine::RectTransform>());
    }
};

TEST_F(TapEffectTest, QuickTapsReuseFinishedEffectsAndNeverMoveAPlayingOne)
{
    HudSupport::Click(world, {100.0f, 200.0f});
    ASSERT_EQ(Effects().size(), 1u);
    Engine::GameObject& first = *Effects()[0];
    EXPECT_TRUE(first.activeSelf());
    EXPECT_NEAR(Where(first).x, 100.0f, 1.0f);
    EXPECT_NEAR(Where(first).y, 200.0f, 1.0f);

    // Only two frames have passed since the first press, so its effect is still busy and this tap
    // needs an object of its own.
    HudSupport::Click(world, {400.0f, 700.0f});
    ASSERT_EQ(Effects().size(), 2u) << "the first effect is still playing";
    Engine::GameObject& second = *Effects()[1];
    EXPECT_NEAR(Where(first).x, 100.0f, 1.0f) << "a playing effect stays where it was";
    EXPECT_NEAR(Where(second).x, 400.0f, 1.0f);
    EXPECT_NEAR(Where(second).y, 700.0f, 1.0f);

    StepSeconds(world, 0.6f);
    EXPECT_FALSE(first.activeSelf()) << "an effect switches itself off at its end";
    EXPECT_FALSE(second.activeSelf());

    // Both effects are idle now, and the first in the list is the one taken.
    HudSupport::Click(world, {320.0f, 900.0f});
    ASSERT_EQ(Effects().size(), 2u) << "a finished effect is reused before a new one is made";
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    EXPECT_NEAR(Where(first).x, 320.0f, 1.0f);
    EXPECT_NEAR(Where(first).y, 900.0f, 1.0f);
    // The press starts the animation and the release frame moves it on by 1/60 s. The scale grows
    // from 0.35 to 1 in 0.12 s, so one frame gives 0.35 + 0.65 * 0.139, about 0.44. An animation
    // that had not been rewound would give another value.
    EXPECT_FLOAT_EQ(first.transform().localScale.x, 0.35f + (1.0f - 0.35f) * (Frame / 0.12f))
        << "the reused effect plays its animation from the start";
}

TEST_F(TapEffectTest, TouchesMakeNoEffectWhileALoadIsPending)
{
    // Three more assets load one per frame.
    Client::Framework::ResourceManager::Instance().LoadTextAssets(
        {"Texts/Master/RootMaster", "Texts/Master/ItemMaster", "Texts/Master/ShopMaster"});
    // The click spans two frames while the three assets need three, so press and release both fall
    // within the loading.
    HudSupport::Click(world, {200.0f, 300.0f});
    EXPECT_TRUE(Effects().empty());
    StepSeconds(world, 0.2f);
    ASSERT_FALSE(Client::Framework::ResourceManager::Instance().IsLoading());
    HudSupport::Click(world, {200.0f, 300.0f});
    EXPECT_EQ(Effects().size(), 1u);
}

// Does not use the fixture, because its SetUp steps two frames and the template would be loaded by
// then.
TEST(TapEffectStartTest, ATouchInTheFirstFrameOfTheSceneMakesNoEffect)
{
    TestSupport::LogCapture log;
    Engine::World world;
    Engine::Input::Reset();
    HudLayout::References refs = HudLayout::Build();
    // The layout's own template request is still pending in this frame.
    Engine::Input::PushMouseMove({320.0f, 500.0f});
    // Pushed by hand, since Click would step a second frame for the release.
    Engine::Input::PushMouseButton(0, true);
    world.Step(Frame);
    EXPECT_TRUE(refs.tapEffectManager->touchEffectList.empty());
    Engine::Input::Reset();
}

TEST_F(HudTest, ClearTelopDrawsItsGoldCaptionOnABand)
{
    // The cover starts opaque and would hide the caption, so its 1.5 s fade is run to the end
    // first.
    refs.gameContainer->FadeIn(nullptr);
    StepSeconds(world, 1.6f);
    refs.gameContainer->PlayTelop(TelopContainer::Telop::Clear, nullptr, "");
    // Lands while the caption is still up; the ASSERT makes sure of that before anything is drawn.
    StepSeconds(world, 0.8f);
    ASSERT_TRUE(Telop(TelopContainer::Telop::Clear).gameObject().activeSelf());
    const HudSupport::Picture picture = HudSupport::Render(world, "hud_clear_telop.png", {0.35f, 0.55f, 0.8f, 1.0f});
    Engine::RectTransform& band
        = *Telop(TelopContainer::Telop::Clear).gameObject().GetComponent<Engine::RectTransform>();
    const Engine::RectF box = band.screenRect();
    const int gold
        = picture.Count({1.0f, 0.84f, 0.22f, 1.0f}, 0.08f, box.x, box.y, box.x + box.width, box.y + box.height);
    EXPECT_GT(gold, 3000) << "the caption's strokes are drawn in gold";
    // The band darkens the sky behind the caption; above it the sky is as
    // cleared.
    const Engine::Color shaded = picture.At(box.x + 8.0f, box.y + 8.0f);
    EXPECT_LT(shaded.b, 0.6f);
    const Engine::Color sky = picture.At(320.0f, box.y + box.height + 60.0f);
    EXPECT_NEAR(sky.b, 0.8f, 0.03f);
}

} // namespace
