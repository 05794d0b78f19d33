/*
 * Checks the failure panel: a five second countdown with a draining ring, and a continue button
 * that may first ask a question. A small driver component steps the countdown each frame, clicks
 * arrive through simulated mouse input, and both outcomes are written to `answers`, so tests can
 * compare their order as well as their number. In a frame the countdown must step before the click
 * is delivered, which depends on the driver being created before the interface. The fixture also
 * builds the dialogs, since the question is a real one that is answered through its buttons.
 */
#include "game/ui/panels/FailedContainer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/data/LocalizeManager.h"
#include "framework/ui/dialog/DialogManager.h"
#include "framework/ui/dialog/YesNoDialog.h"
#include "game/layouts/dialogs/DialogLayout.h"
#include "game/layouts/hud/HudLayout.h"
#include "tests/framework/data/MasterTestSupport.h"
#include "tests/game/ui/hud/HudTestSupport.h"

namespace {

using Client::Framework::DialogManager;
using Client::Framework::YesNoDialog;
using Client::Framework::Core::PlayerPrefsEx;
using Client::Framework::Localizations::LocalizeManager;
using Client::Game::FailedContainer;
using Client::Game::HudLayout;
using HudSupport::Frame;
using HudSupport::StepSeconds;

// Steps the failure panel's countdown once per frame, as the play scene's
// failure state does.
class FailedStateDriver final : public Engine::Component {
public:
    Engine::Ref<FailedContainer> panel;
    void Update() override
    {
        // The driver exists before the panel does, so the reference can still be empty and the
        // step is then skipped.
        if (FailedContainer* failed = panel.Get()) {
            failed->OnUpdate();
        }
    }
};

class FailedContainerTest : public MasterTest::MasterWorld {
protected:
    void SetUp() override
    {
        MasterWorld::SetUp();
        ASSERT_TRUE(Boot().finished);
        LocalizeManager::Instance().Initialize();
        ASSERT_TRUE(LocalizeManager::Instance().IsReady());
        // Input state is static and outlives the test's world. It is reset here and again in
        // TearDown, so a mouse button left pressed by one test cannot reach the next.
        Engine::Input::Reset();
        // Made before the interface, so in a frame the countdown steps before
        // the event system delivers a click.
        driver = &Engine::GameObject::Create("FailedState").AddComponent<FailedStateDriver>();
        refs = HudLayout::Build();
        driver->panel = refs.failedContainer;
        _BuildDialog();
        // The callbacks write to the fixture's own list, so `answers` must be alive for as long as
        // the panel can fire them.
        panel().onCountFinished = Engine::Unowned([this] { answers.push_back("count finished"); });
        panel().onRetry = Engine::Unowned([this] { answers.push_back("retry"); });
        world->StepFrames(2, Frame);
    }
    void TearDown() override
    {
        Engine::Input::Reset();
        MasterWorld::TearDown();
    }

    FailedContainer& panel() { return *refs.failedContainer; }
    Engine::Button& button() { return *panel().retryButton->retryButton->gameObject().GetComponent<Engine::Button>(); }
    std::string shownTime() { return panel().retryButton->timeText->text; }
    float ring() { return panel().retryButton->buttonImage->fillAmount; }
    bool dialogOpen() { return DialogManager::Instance().IsActive(); }

    // Plays the panel and waits for its fade-in.
    void PlayAndFadeIn()
    {
        panel().Play();
        // Slightly longer than the fade, so part of the countdown may already have run. Tests
        // therefore read `remainTime` afterwards instead of assuming 5.
        StepSeconds(*world, 0.55f);
        ASSERT_TRUE(panel().enableTimeCount);
    }
    // Answers the open question through its button, once it has opened, and
    // waits until it has closed.
    void Answer(const std::string& buttonName)
    {
        ASSERT_TRUE(dialogOpen());
        StepSeconds(*world, 0.6f);
        Engine::GameObject* found = nullptr;
        for (Engine::GameObject* object : world->Objects()) {
            // Other canvases or hidden dialogs may hold a button of the same name, so only an
            // active one under the same root as the question's dialog is accepted.
            if (object->name == buttonName && object->activeInHierarchy()
                && object->transform().root() == dialog->transform().root()) {
                found = object;
            }
        }
        ASSERT_NE(found, nullptr) << buttonName;
        HudSupport::Click(*world, HudSupport::CentreOf(*found->GetComponent<Engine::RectTransform>()));
        // Closing takes several frames. The limit of 120 turns a dialog that never closes into a
        // failed check instead of an endless loop.
        for (int frame = 0; frame < 120 && dialogOpen(); ++frame) {
            world->Step(Frame);
        }
        ASSERT_FALSE(dialogOpen());
    }
    void ClickRetry()
    {
        // Clicks at the button's place on the screen rather than calling its handler, so the press
        // takes the same way through the event system as a player's.
        HudSupport::Click(*world, HudSupport::CentreOf(*button().gameObject().GetComponent<Engine::RectTransform>()));
    }

    FailedStateDriver* driver = nullptr;
    HudLayout::References refs;
    Engine::Ref<YesNoDialog> dialog;
    std::vector<std::string> answers;

private:
    // The scene's dialogs as every scene builds them.
    void _BuildDialog()
    {
        Client::Game::DialogLayout::Build();
        // Read after the layout is built, because the manager's dialog is expected to be there
        // from that point on.
        dialog = DialogManager::Instance().yesNoDialog;
        ASSERT_TRUE(dialog);
    }
};

TEST_F(FailedContainerTest, CountdownStartsAfterTheFadeShowsRoundedUpSecondsAndEndsOnce)
{
    panel().Play();
    EXPECT_TRUE(panel().gameObject().activeSelf());
    EXPECT_EQ(shownTime(), "5");
    EXPECT_FLOAT_EQ(ring(), 1.0f);
    StepSeconds(*world, 0.25f);
    EXPECT_FLOAT_EQ(panel().remainTime, 5.0f) << "no count while the panel fades in";
    EXPECT_FALSE(button().IsInteractable());
    // After 0.25 seconds the fade should be about halfway. The wide range leaves room for frame
    // steps and easing.
    const float alpha = panel().gameObject().GetComponent<Engine::CanvasGroup>()->alpha;
    EXPECT_GT(alpha, 0.3f);
    EXPECT_LT(alpha, 0.7f);

    int countFrames = 0;
    // Stops after 60 frames, so a countdown that never starts fails the check below instead of
    // looping forever.
    while (!panel().enableTimeCount && countFrames++ < 60) {
        world->Step(Frame);
    }
    ASSERT_TRUE(panel().enableTimeCount);
    EXPECT_TRUE(button().IsInteractable());
    const float start = panel().remainTime;

    // 4.2 seconds left still read "5"; the ring follows the exact time.
    while (panel().remainTime > 4.2f + Frame / 2.0f) {
        world->Step(Frame);
    }
    EXPECT_NEAR(panel().remainTime, 4.2f, Frame);
    EXPECT_EQ(shownTime(), "5");
    // The text rounds up while the ring does not: at 4.2 seconds the text is "5" and the ring is
    // filled to 4.2 / 5 = 0.84.
    EXPECT_NEAR(ring(), panel().remainTime / 5.0f, 1e-5f);
    while (panel().remainTime > 2.5f) {
        world->Step(Frame);
    }
    EXPECT_EQ(shownTime(), "3");

    // Runs well past the end on purpose. With a start of 5 and 2.5 seconds left, this steps 5.1
    // seconds, so the time has to stop at 0 and the callback must not repeat.
    StepSeconds(*world, start - panel().remainTime + 2.6f);
    EXPECT_EQ(answers, std::vector<std::string>{"count finished"});
    EXPECT_FLOAT_EQ(panel().remainTime, 0.0f);
    EXPECT_EQ(shownTime(), "0");
    EXPECT_FLOAT_EQ(ring(), 0.0f);
    EXPECT_FALSE(panel().enableTimeCount);
    StepSeconds(*world, 1.0f);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(FailedContainerTest, TheFirstThreeContinuesAskAndLaterOnesPlayAtOnce)
{
    struct Case {
        int storedRetries;
        bool asks;
    };
    // 2 and 3 are the two sides of the limit: a stored count below 3 brings up the question, and
    // from 3 on the retry comes at once.
    for (const Case c : {Case{0, true}, Case{2, true}, Case{3, false}, Case{7, false}}) {
        SCOPED_TRACE("RetryCount " + std::to_string(c.storedRetries));
        answers.clear();
        PlayerPrefsEx::SetInt("RetryCount", c.storedRetries);
        PlayAndFadeIn();
        ClickRetry();
        if (!c.asks) {
            EXPECT_EQ(answers, std::vector<std::string>{"retry"});
            EXPECT_FALSE(dialogOpen());
            // Checks the queue too, as a question waiting there would not show up as an open
            // dialog yet.
            EXPECT_EQ(DialogManager::Instance().queuedCount(), 0);
        } else {
            EXPECT_TRUE(answers.empty());
            EXPECT_TRUE(dialogOpen());
            EXPECT_EQ(dialog->messageText->text, LocalizeManager::Instance().GetText("CONTINUE_CHECK_DIALOG_TEXT"));
            // Two missing texts would compare equal above, so the message must also have content.
            EXPECT_FALSE(dialog->messageText->text.empty());
            Answer("YesButton");
            EXPECT_EQ(answers, std::vector<std::string>{"retry"});
            EXPECT_FALSE(dialogOpen());
        }
        // The count goes up by one on both ways, for example from 2 to 3 after a yes and from 3 to
        // 4 without a question.
        EXPECT_EQ(PlayerPrefsEx::GetInt("RetryCount"), c.storedRetries + 1) << "each continue is counted and saved";
        EXPECT_FALSE(panel().gameObject().activeSelf());
        EXPECT_FALSE(button().IsInteractable());
    }
}

TEST_F(FailedContainerTest, CountdownPausesWhileAskedAndResumesWhereItStoppedWhenDeclined)
{
    PlayAndFadeIn();
    StepSeconds(*world, 1.0f);
    ClickRetry();
    ASSERT_TRUE(dialogOpen());
    // Read after the click, so frames spent delivering it are already counted.
    const float stopped = panel().remainTime;
    StepSeconds(*world, 2.0f);
    EXPECT_FLOAT_EQ(panel().remainTime, stopped) << "no count while the question is open";

    Answer("NoButton");
    EXPECT_TRUE(answers.empty());
    const float resumed = panel().remainTime;
    // Answer() alone steps more than half a second, so a countdown running behind the question
    // would miss this by far. The two frames allowed cover the ones around closing.
    EXPECT_NEAR(resumed, stopped, 2.0f * Frame) << "nothing was counted while it was answered";
    StepSeconds(*world, 1.0f);
    EXPECT_NEAR(panel().remainTime, resumed - 1.0f, 2.0f * Frame);
    EXPECT_EQ(PlayerPrefsEx::GetInt("RetryCount"), 0) << "a declined continue is not counted";

    // One of the `stopped` seconds has already passed since the countdown resumed, so stepping all
    // of them again overshoots the end by about a second.
    StepSeconds(*world, stopped);
    EXPECT_EQ(answers, std::vector<std::string>{"count finished"});
}

TEST_F(FailedContainerTest, ARetryInTheLastFrameComesAfterTheCountdownHasAnswered)
{
    struct Case {
        int storedRetries;
        std::vector<std::string> expected;
    };
    // With 3 stored retries the click needs no question, so a retry follows the finished
    // countdown. With 0 it has to be confirmed first, and declining leaves the countdown's answer
    // alone.
    for (const Case& c : {Case{3, {"count finished", "retry"}}, Case{0, {"count finished"}}}) {
        SCOPED_TRACE("RetryCount " + std::to_string(c.storedRetries));
        answers.clear();
        PlayerPrefsEx::SetInt("RetryCount", c.storedRetries);
        PlayAndFadeIn();
        const Engine::Vector2 at = HudSupport::CentreOf(*button().gameObject().GetComponent<Engine::RectTransform>());
        Engine::Input::PushMouseMove(at);
        Engine::Input::PushMouseButton(0, true);
        // The press gets a frame of its own, so that the release in the next one completes a
        // click.
        world->Step(Frame);
        // The release lands in the frame whose step ends the countdown.
        panel().remainTime = Frame / 2.0f;
        Engine::Input::PushMouseButton(0, false);
        world->Step(Frame);
        // Whether a question opens depends on the stored count, so it is declined only when there
        // is one.
        if (dialogOpen()) {
            Answer("NoButton");
        }
        StepSeconds(*world, 2.0f);
        EXPECT_EQ(answers, c.expected) << "the countdown answers once, first";
        EXPECT_FALSE(panel().enableTimeCount);
        EXPECT_FLOAT_EQ(panel().remainTime, 0.0f);
        // Puts the panel away by hand, so the next case starts with Play() on a hidden one.
        panel().SetActive(false);
    }
}

TEST_F(FailedContainerTest, PanelDrawsTheContinueButtonInsideAHalfDrainedRing)
{
    refs.gameContainer->FadeOut(nullptr);
    PlayAndFadeIn();
    // Half of the five seconds is left here, which fills the ring to about 0.5.
    while (panel().remainTime > 2.5f) {
        world->Step(Frame);
    }
    const HudSupport::Picture picture = HudSupport::Render(*world, "failed_panel.png", {0.35f, 0.55f, 0.8f, 1.0f});
    const Engine::Vector2 centre = HudSupport::CentreOf(panel().retryButton->buttonImage->rectTransform());
    const Engine::Color orange{1.0f, 0.58f, 0.12f, 1.0f};
    const Engine::Color green{0.16f, 0.72f, 0.36f, 1.0f};
    // The ring's band is 30 units wide at a radius of 129 to 159; what is
    // left of it after half the time is one half.
    const float r = 145.0f;
    // The two samples are 20 units wide and 80 high, centred 145 units to the left and right of
    // the middle. At mid height they reach from 135 to 155, inside the ring's band.
    int leftOrange
        = picture.Count(orange, 0.1f, centre.x - r - 10.0f, centre.y - 40.0f, centre.x - r + 10.0f, centre.y + 40.0f);
    int rightOrange
        = picture.Count(orange, 0.1f, centre.x + r - 10.0f, centre.y - 40.0f, centre.x + r + 10.0f, centre.y + 40.0f);
    // Adding both sides keeps the check independent of the direction in which the ring drains; the
    // next one then requires one side to be empty.
    EXPECT_GT(leftOrange + rightOrange, 600) << "one side of the ring is drawn";
    EXPECT_TRUE(leftOrange == 0 || rightOrange == 0) << "the other side has drained";
    EXPECT_GT(
        picture.Count(green, 0.1f, centre.x - 100.0f, centre.y - 100.0f, centre.x + 100.0f, centre.y + 100.0f), 10000)
        << "the green continue button fills the ring";
    EXPECT_GT(picture.Count(Engine::Color::White(), 0.05f, centre.x - 60.0f, centre.y - 60.0f, centre.x + 60.0f,
                  centre.y + 60.0f),
        300)
        << "the seconds are written on it";
}

} // namespace
