/*
 * Drives three panel widgets, a fading canvas group, a two-colour counter gauge and a movie
 * button, and checks what they show after setters and stepped frames. The tests build the objects
 * by hand under one canvas, wire the widgets' public fields, then call in and read texts, sizes
 * and colours back. Fades need frames to progress, while the gauge is checked straight after its
 * setters. Time scale and the ad network are static state shared between tests, so the tests that
 * change them put them back.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/ads/AdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdMob.h"
#include "framework/ui/widgets/ButtonInteractObserver.h"
#include "game/ui/panels/CanvasGroupObserver.h"
#include "game/ui/panels/CounterGaugeContainer.h"
#include "game/ui/panels/MovieButton.h"
#include "tests/game/ui/hud/HudTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using Client::Game::CanvasGroupObserver;
using Client::Game::CounterGaugeContainer;
using Client::Game::MovieButton;
using HudSupport::Frame;
using HudSupport::StepSeconds;

// The framework makes a new fixture for each test, so a test starts with its own world, canvas and
// log capture.
class PanelWidgetsTest : public ::testing::Test {
protected:
    // Without a parent the object hangs under the canvas. The RectTransform is added here because
    // the callers go on to attach UI components or fetch it with GetComponent.
    Engine::GameObject& Element(const std::string& name, Engine::Transform* parent = nullptr)
    {
        Engine::GameObject& object = Engine::GameObject::Create(name, parent ? parent : &canvas.transform());
        object.AddComponent<Engine::RectTransform>();
        return object;
    }

    // Declaration order matters: the log is built first and destroyed last, so lines written while
    // the world is torn down are still captured. The canvas follows the world because its
    // initialiser creates an object.
    TestSupport::LogCapture log;
    Engine::World world;
    Engine::GameObject& canvas = []() -> Engine::GameObject& {
        Engine::GameObject& object = Engine::GameObject::Create("Canvas");
        object.AddComponent<Engine::Canvas>();
        return object;
    }();
};

TEST_F(PanelWidgetsTest, GroupFadesTakeTheirDurationOnTheChosenClock)
{
    struct Case {
        bool fadeOut;
        bool ignoreTimeScale;
        float timeScale;
        float duration;
        // Game frames of 1/60 s of real time until the end.
        float seconds;
    };
    // A scaled fade lasts duration / timeScale of real time: 0.5 s at a quarter speed takes 0.5 /
    // 0.25 = 2 s. An unscaled one lasts its plain duration.
    const Case cases[] = {
        {false, true, 0.25f, 0.5f, 0.5f}, // unscaled: slow motion does not hold it back
        {false, false, 0.25f, 0.5f, 2.0f}, // scaled: four times as long at a quarter speed
        {true, false, 1.0f, 1.0f, 1.0f}, {true, true, 1.0f, 0.0f, Frame}, // no duration: over in one step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            std::to_string(c.fadeOut) + " " + std::to_string(c.ignoreTimeScale) + " " + std::to_string(c.duration));
        Engine::GameObject& panel = Element("Panel");
        auto& fader = panel.AddComponent<CanvasGroupObserver>();
        Engine::Time::SetTimeScale(c.timeScale);
        int finished = 0;
        // The callback refers to a local counter, so the panel is destroyed at the end of the loop
        // body, before the counter goes out of scope.
        fader.Play(c.fadeOut, c.duration, c.ignoreTimeScale, Engine::Unowned([&finished] { finished += 1; }));
        // The start value is expected as soon as Play returns, before a frame has run; otherwise
        // the panel could flash at its old alpha.
        EXPECT_FLOAT_EQ(fader.group().alpha, c.fadeOut ? 1.0f : 0.0f);
        const int frames = HudSupport::Frames(c.seconds);
        // Stops one frame short of the end. For half a second that is 29 of 30 frames, so the fade
        // must still be under way.
        world.StepFrames(frames - 1, Frame);
        // With no duration there is a single frame and nothing was stepped above, so the group is
        // still at its start value and has no middle to check.
        if (frames > 1) {
            EXPECT_EQ(finished, 0);
            EXPECT_GT(fader.group().alpha, 0.0f);
            EXPECT_LT(fader.group().alpha, 1.0f);
        }
        // Two frames step one past the end, which shows that the callback does not fire again and
        // that alpha stays at its limit.
        world.StepFrames(2, Frame);
        EXPECT_EQ(finished, 1);
        EXPECT_FLOAT_EQ(fader.group().alpha, c.fadeOut ? 0.0f : 1.0f) << "ends exactly at the end, never beyond";
        EXPECT_EQ(fader.fadeState(), CanvasGroupObserver::FadeState::None);
        // The scale is global and would slow the next case or a later test. The checks above are
        // EXPECTs, which do not leave the loop, so this line is reached even after a mismatch.
        Engine::Time::SetTimeScale(1.0f);
        panel.Destroy();
    }
}

TEST_F(PanelWidgetsTest, CounterGaugeScalesBarsAndMarkerToTheTotal)
{
    Engine::GameObject& root = Element("Gauge");
    auto& gauge = root.AddComponent<CounterGaugeContainer>();
    gauge.blackBar = &Element("Black", &root.transform()).AddComponent<Engine::Image>();
    gauge.whiteBar = &Element("White", &root.transform()).AddComponent<Engine::Image>();
    gauge.blackText = &Element("BlackText", &root.transform()).AddComponent<Engine::Text>();
    gauge.whiteText = &Element("WhiteText", &root.transform()).AddComponent<Engine::Text>();
    gauge.clearMarker = Element("Marker", &root.transform()).GetComponent<Engine::RectTransform>();
    gauge.clearLabel = Element("MarkerLabel", &root.transform()).GetComponent<Engine::RectTransform>();

    gauge.SetTotalCount(10);
    struct Case {
        int black, white, clear;
        float blackWidth, whiteWidth, markerX, labelY;
        std::string whiteLabel;
    };
    // The full bar is 550 wide, so a width is count / 10 * 550: 3 gives 165 and 8 gives 440. The
    // marker is measured from the middle: a clear count of 2 gives 110 - 275 = -165. A clear count
    // of 0 is expected at x 0, not at the left end. A white count of 0 shows an empty label rather
    // than "0".
    const Case cases[] = {
        {5, 0, 0, 275.0f, 0.0f, 0.0f, 40.5f, ""},
        {10, 3, 10, 550.0f, 165.0f, 275.0f, -15.5f, "3"},
        {2, 8, 2, 110.0f, 440.0f, -165.0f, 40.5f, "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.black);
        gauge.SetBlack(c.black);
        gauge.SetWhite(c.white);
        gauge.SetClearCount(c.clear);
        EXPECT_FLOAT_EQ(gauge.blackBar->rectTransform().sizeDelta.x, c.blackWidth);
        EXPECT_FLOAT_EQ(gauge.blackBar->rectTransform().sizeDelta.y, 25.0f);
        EXPECT_FLOAT_EQ(gauge.whiteBar->rectTransform().sizeDelta.x, c.whiteWidth);
        EXPECT_EQ(gauge.blackText->text, std::to_string(c.black));
        EXPECT_EQ(gauge.whiteText->text, c.whiteLabel);
        EXPECT_FLOAT_EQ(gauge.clearMarker->anchoredPosition.x, c.markerX);
        EXPECT_FLOAT_EQ(gauge.clearMarker->anchoredPosition.y, 12.5f);
        EXPECT_FLOAT_EQ(gauge.clearLabel->anchoredPosition.y, c.labelY);
    }

    // Before a total is known the bars stay empty instead of taking a size
    // that is not a number.
    gauge.SetTotalCount(0);
    gauge.SetBlack(4);
    EXPECT_FLOAT_EQ(gauge.blackBar->rectTransform().sizeDelta.x, 0.0f);

    // Two separate sprite objects, so comparing pointers tells which one a bar holds.
    auto black = std::make_shared<Engine::Sprite>();
    auto white = std::make_shared<Engine::Sprite>();
    gauge.blackSprite = black;
    gauge.whiteSprite = white;
    gauge.SetRev(true);
    EXPECT_EQ(gauge.blackBar->sprite, white);
    EXPECT_EQ(gauge.whiteBar->sprite, black);
    EXPECT_EQ(gauge.blackText->color, gauge.whiteTextColor);
    // Switching back must bring the first assignment again, so the swap may not lose track of
    // which sprite and text colour belong to which side.
    gauge.SetRev(false);
    EXPECT_EQ(gauge.blackBar->sprite, black);
    EXPECT_EQ(gauge.blackText->color, gauge.blackTextColor);
}

TEST_F(PanelWidgetsTest, MovieButtonShowsTheWaitOrWhetherAVideoIsReady)
{
    // Clears what an earlier test may have left in the network, because the middle part of this
    // test depends on no video being ready.
    Engine::AdNetwork::ResetForTests();
    Engine::GameObject& root = Element("MovieButton");
    auto& movie = root.AddComponent<MovieButton>();
    Engine::GameObject& buttonObject = Element("Button", &root.transform());
    buttonObject.AddComponent<Engine::Image>();
    buttonObject.AddComponent<Engine::Button>();
    movie.button = &buttonObject.AddComponent<Client::Framework::ButtonInteractObserver>();
    movie.heartIcon = &Element("Heart", &root.transform());
    movie.bubble = &Element("Bubble", &root.transform());
    movie.timeText = &Element("Time", &root.transform()).AddComponent<Engine::Text>();
    // The label comes first because the colour checks read entry 0.
    movie.textList = {&Element("Label", &buttonObject.transform()).AddComponent<Engine::Text>(), movie.timeText};
    world.Step(Frame);
    auto* button = buttonObject.GetComponent<Engine::Button>();

    // 65 seconds is one minute and five seconds, both padded to two digits. While waiting, the
    // time replaces the heart and the button is off.
    movie.Set(65);
    EXPECT_EQ(movie.timeText->text, "01:05");
    EXPECT_TRUE(movie.timeText->gameObject().activeSelf());
    EXPECT_FALSE(movie.heartIcon->activeSelf());
    EXPECT_FALSE(movie.bubble->activeSelf());
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(movie.textList[0]->color, movie.waitColor);

    // The wait being over is not enough: the heart replaces the time, but the button stays off
    // with the waiting colour until a video is ready.
    movie.Set(0);
    EXPECT_FALSE(Client::Framework::AdMob::Instance().IsRewardReady());
    EXPECT_TRUE(movie.heartIcon->activeSelf());
    EXPECT_FALSE(movie.timeText->gameObject().activeSelf());
    EXPECT_FALSE(movie.bubble->activeSelf()) << "no video loaded yet";
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(movie.textList[0]->color, movie.waitColor);

    Client::Framework::AdMob::Instance().Initialize();
    // Loading takes frames to finish. The ASSERT after it stops the test early, since the checks
    // below mean nothing without a loaded video.
    StepSeconds(world, 1.0f);
    ASSERT_TRUE(Client::Framework::AdMob::Instance().IsRewardReady());
    // Set is called again before the checks, so the test does not expect the widget to notice the
    // loaded video by itself.
    movie.Set(0);
    EXPECT_TRUE(movie.bubble->activeSelf());
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(movie.textList[0]->color, movie.readyColor);
    Engine::AdNetwork::ResetForTests();
}

} // namespace
