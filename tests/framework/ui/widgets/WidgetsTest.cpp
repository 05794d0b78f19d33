/*
 * Exercises the small UI widgets on real engine components: looks that follow a button, click
 * sounds, toggles, flipbooks, text effects and the loading indicator. The tests build elements in
 * the world their fixture provides, add the widget under test, then call it directly or step
 * frames and read the neighbouring Image, Text or Button. Where a widget follows another
 * component, a step must come between the change and the check; where it is told directly, the
 * effect is checked at once.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/widgets/ButtonChildObject.h"
#include "framework/ui/widgets/ButtonInteractObserver.h"
#include "framework/ui/widgets/ButtonObserver.h"
#include "framework/ui/widgets/ButtonSE.h"
#include "framework/ui/widgets/ButtonText.h"
#include "framework/ui/widgets/EventTriggerSE.h"
#include "framework/ui/widgets/FreePositionButton.h"
#include "framework/ui/widgets/ImageAnimation.h"
#include "framework/ui/widgets/ImageAnimationLight.h"
#include "framework/ui/widgets/LoadingContainer.h"
#include "framework/ui/widgets/ScrollContainer.h"
#include "framework/ui/widgets/TabButton.h"
#include "framework/ui/widgets/TextBlur.h"
#include "framework/ui/widgets/TextEffectObserver.h"
#include "framework/ui/widgets/TextTypewriter.h"
#include "framework/ui/widgets/ToggleObserver.h"
#include "tests/framework/ui/dialog/DialogTestWorld.h"

namespace Framework = Client::Framework;

namespace {

class WidgetsTest : public DialogTestWorld {
protected:
    // Gives the element its RectTransform before a test adds images, texts or widgets to it.
    Engine::GameObject& Element(const std::string& name, Engine::Transform* parent = nullptr)
    {
        Engine::GameObject& object = Engine::GameObject::Create(name, parent);
        object.AddComponent<Engine::RectTransform>();
        return object;
    }
};

TEST_F(WidgetsTest, LoadingContainerStaysShownUntilTheLastRequestEnds)
{
    Engine::GameObject& indicator = Element("Indicator");
    auto& loading = Framework::LoadingContainer::Instance();
    loading.rootImage = &indicator;
    indicator.SetActive(false);

    // Two requests open and one ends, which leaves a count of one, so the indicator must stay on.
    loading.SetActive(true);
    loading.SetActive(true);
    loading.SetActive(false);
    EXPECT_TRUE(indicator.activeSelf()) << "one request is still open";
    loading.SetActive(false);
    EXPECT_FALSE(indicator.activeSelf());

    // An unmatched end is logged and does not bank a credit for later.
    loading.SetActive(false);
    EXPECT_EQ(loading.count, 0);
    EXPECT_TRUE(log.HasAt(Engine::Log::Level::Warning, "LoadingContainer: SetActive(false) without an open request"));
    // Shows why the count must stop at zero. Had the unmatched end left it at -1, two starts and
    // one end would bring it to 0 and hide the indicator with a request still open.
    loading.SetActive(true);
    loading.SetActive(true);
    loading.SetActive(false);
    EXPECT_TRUE(indicator.activeSelf());
}

TEST_F(WidgetsTest, ButtonInteractObserverFollowsTheButtonAndRecolours)
{
    Engine::GameObject& object = Element("Buy");
    auto& image = object.AddComponent<Engine::Image>();
    auto& button = object.AddComponent<Engine::Button>();
    Engine::GameObject& label = Element("Label", &object.transform());
    auto& text = label.AddComponent<Engine::Text>();
    auto& observer = object.AddComponent<Framework::ButtonInteractObserver>();
    Step();
    EXPECT_TRUE(observer.IsActive());
    EXPECT_EQ(text.color, Engine::Color::White());

    // The change is made on the button itself; the observer notices it during the next frame and
    // passes it on to the image and the child's text.
    button.interactable = false;
    Step();
    const Engine::Color grey{0.8f, 0.8f, 0.8f, 1.0f};
    EXPECT_EQ(text.color, grey);
    EXPECT_EQ(image.color, grey);
    EXPECT_FALSE(image.raycastTarget);
    EXPECT_FALSE(observer.interactable);
    EXPECT_TRUE(object.activeSelf()) << "disabled, not hidden";

    // The other direction: the observer is told, and the button, image and text change without a
    // frame in between.
    observer.SetActive(true);
    EXPECT_TRUE(button.interactable);
    EXPECT_TRUE(image.raycastTarget);
    EXPECT_EQ(text.color, Engine::Color::White());
}

TEST_F(WidgetsTest, ButtonSEClicksOnEveryPress)
{
    Engine::GameObject& object = Element("Clicky");
    object.AddComponent<Engine::Image>();
    auto& button = object.AddComponent<Engine::Button>();
    object.AddComponent<Framework::ButtonSE>();
    Step();
    // Both presses fall in the same frame, so two players must sound side by side; a minimum
    // interval or a single shared player would give one.
    button.Press();
    button.Press();
    EXPECT_EQ(PlayersSounding("click"), 2) << "no interval between clicks";
}

TEST_F(WidgetsTest, AToggleFlipsOncePerPressHoweverLongItIsHeld)
{
    Engine::GameObject& object = Element("Toggle");
    auto& image = object.AddComponent<Engine::Image>();
    Engine::GameObject& upper = Element("Upper", &object.transform());
    auto& upperImage = upper.AddComponent<Engine::Image>();
    auto& toggle = object.AddComponent<Framework::ToggleObserver>();
    toggle.upperImage = &upperImage;
    upper.transform().localPosition = Engine::Vector3(0.0f, 10.0f, 0.0f);
    Step();
    EXPECT_FALSE(toggle.pressed());
    EXPECT_EQ(upperImage.color, toggle.normalColor);

    // The test adds no EventTrigger itself, so this dereference relies on one having come along
    // with the other components.
    auto& relay = *object.GetComponent<Engine::EventTrigger>();
    Engine::PointerEventData data;
    using Type = Engine::IPointerEventHandler::Type;
    relay.OnPointerEvent(Type::PointerDown, data);
    EXPECT_TRUE(toggle.pressed());
    EXPECT_EQ(image.color, toggle.pressButtonColor);
    // The upper image started at y = 10 and sinks by 2 while the toggle is on.
    EXPECT_FLOAT_EQ(upper.transform().localPosition.y, 8.0f) << "sinks by the offset";
    // Held and moved: further downs of the same press change nothing.
    relay.OnPointerEvent(Type::Drag, data);
    relay.OnPointerEvent(Type::PointerDown, data);
    EXPECT_TRUE(toggle.pressed());
    // The release arms the toggle again, so the next down counts as a new press and flips it back,
    // restoring position and colour.
    relay.OnPointerEvent(Type::PointerUp, data);
    relay.OnPointerEvent(Type::PointerDown, data);
    EXPECT_FALSE(toggle.pressed());
    EXPECT_FLOAT_EQ(upper.transform().localPosition.y, 10.0f);
    EXPECT_EQ(image.color, Engine::Color::White());
}

TEST_F(WidgetsTest, ImageAnimationFramesPerPlayType)
{
    using Play = Framework::SpriteAnimationModel::PlayType;
    struct Case {
        Play type;
        std::vector<int> frames; // shown after each step of one interval
    };
    // Frame 0 is showing before the first step, so the lists begin with what follows it. Return
    // shows each end frame for two intervals before turning round, Loop goes from 2 straight to 0,
    // and Once stays on 2.
    const std::vector<Case> cases{
        {Play::Return, {1, 2, 2, 1, 0, 0, 1}},
        {Play::Loop, {1, 2, 0, 1, 2, 0, 1}},
        {Play::Once, {1, 2, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        Engine::GameObject& object = Element("Flipbook");
        object.AddComponent<Engine::Image>();
        auto& animation = object.AddComponent<Framework::ImageAnimation>();
        animation.SetAnimation(
            "walk", Framework::SpriteAnimationModel("walk", 0.1f, c.type, false, false, {"a", "b", "c"}));
        // A second motion under a key already taken must be ignored. Were it to replace the first,
        // its single frame and nine-second interval would leave the animation on frame 0.
        animation.SetAnimation("walk", Framework::SpriteAnimationModel("walk", 9.0f, c.type, false, false, {"x"}));
        animation.Play("walk");
        ASSERT_EQ(animation.currentFrame, 0);
        std::vector<int> shown;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            // Two half intervals show that time adds up across updates. Doubling a float is exact,
            // so 0.05f twice makes exactly 0.1f, with no rounding at the boundary.
            animation.OnUpdate(0.05f);
            animation.OnUpdate(0.05f);
            shown.push_back(animation.currentFrame);
        }
        EXPECT_EQ(shown, c.frames) << static_cast<int>(c.type);
    }
    // Unknown keys and motions without frames are ignored.
    Engine::GameObject& object = Element("Empty");
    auto& animation = object.AddComponent<Framework::ImageAnimation>();
    animation.SetAnimation("none", Framework::SpriteAnimationModel("none", 0.1f, Play::Loop, false, false, {}));
    animation.Play("none");
    animation.Play("unknown");
    EXPECT_EQ(animation.currentAnimationModel(), nullptr);
}

TEST_F(WidgetsTest, ScrollPositionForAnItem)
{
    struct Case {
        float size;
        int items;
        int index;
        float expected;
    };
    // The position is 1 at the top and falls as the index grows: index 2 gives 1 - 430 / 2000 =
    // 0.785, and index 9 gives 1 - 1935 / 2000 = 0.0325.
    const std::vector<Case> cases{
        {1000.0f, 10, 0, 1.0f},
        // L = 2000, p = (200 + 15) * 2 / 2000.
        {1000.0f, 10, 2, 1.0f - 215.0f * 2.0f / 2000.0f},
        {1000.0f, 10, 9, 1.0f - 215.0f * 9.0f / 2000.0f},
        // Beyond the end, before the start or with nothing to scroll: the top.
        {1000.0f, 10, 20, 1.0f},
        {1000.0f, 10, -1, 1.0f},
        {0.0f, 10, 3, 1.0f},
        {1000.0f, 0, 3, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Framework::ScrollContainer::ItemPosition(c.size, c.items, c.index), c.expected, 1e-5f)
            << c.size << " " << c.items << " " << c.index;
    }
}

TEST_F(WidgetsTest, TextEffectShowsAnimatesThenCallsBackAndHidesAfterTheDelay)
{
    Engine::GameObject& telop = Element("Telop");
    auto& text = telop.AddComponent<Engine::Text>();
    auto& typewriter = telop.AddComponent<Framework::TextTypewriter>();
    typewriter.characterInterval = 0.05f;
    auto& effect = telop.AddComponent<Framework::TextEffectObserver>();
    effect.text = &text;
    effect.animator = &typewriter;
    // Hidden beforehand, so that the check after Play proves that Play itself shows the element.
    telop.SetActive(false);

    effect.SetText("START");
    int completed = 0;
    // The handler holds a reference to the local counter, so it must not be called after the test
    // returns.
    effect.Play(Engine::Unowned([&] { ++completed; }), 0.5f);
    EXPECT_TRUE(telop.activeSelf());
    Step(6);
    EXPECT_LT(text.text.size(), 5u) << "revealed character by character";
    // The count starts after the six frames already stepped, which is why the bounds below add
    // them back. In all 5 x 0.05 + 0.5 = 0.75 s, or 45 frames at sixty a second, with five to
    // spare on either side.
    const int frames = StepUntil([&] { return completed == 1; });
    EXPECT_EQ(text.text, "START");
    // Five characters at 0.05 s, then the half-second wait.
    EXPECT_GE(frames + 6, 40);
    EXPECT_LE(frames + 6, 50);
    EXPECT_FALSE(telop.activeSelf());
    // Half a second more shows that the callback is not repeated once the effect is over.
    Step(30);
    EXPECT_EQ(completed, 1);
}

TEST_F(WidgetsTest, TextBlurSpawnsFourCopiesThatFadeOutAndEndsIdle)
{
    Engine::GameObject& object = Element("Combo");
    auto& text = object.AddComponent<Engine::Text>();
    text.text = "x3";
    auto& blur = object.AddComponent<Framework::TextBlur>();
    Step();
    // Stops the test here if copies are missing, since the checks below index into the list. The
    // copies exist before Play but are inactive.
    ASSERT_EQ(blur.blurTextList().size(), 4u);
    for (const auto& copy : blur.blurTextList()) {
        EXPECT_FALSE(copy->gameObject().activeSelf());
    }
    blur.Play();
    Step(1);
    EXPECT_TRUE(blur.blurTextList()[0]->gameObject().activeSelf());
    EXPECT_FALSE(blur.blurTextList()[1]->gameObject().activeSelf());
    EXPECT_EQ(blur.blurTextList()[0]->text, "x3");
    // Eight frames in all, about 0.13 s: past the second copy's start at 0.1 s and short of the
    // third's at 0.2 s.
    Step(7);
    EXPECT_TRUE(blur.blurTextList()[1]->gameObject().activeSelf()) << "the next copy 0.1 s later";
    const Engine::Vector3 grown = blur.blurTextList()[0]->transform().localScale;
    EXPECT_GT(grown.y - 1.0f, grown.x - 1.0f) << "grows taller than wider";
    EXPECT_TRUE(blur.IsPlaying());
    // The last copy appears at 0.3 s and is gone by 0.8 s.
    const int frames = StepUntil([&] { return !blur.IsPlaying(); });
    // The eight frames already stepped are added back; 0.8 s is 48 frames, which lies inside the
    // bounds.
    EXPECT_GE(frames + 8, 45);
    EXPECT_LE(frames + 8, 52);
    for (const auto& copy : blur.blurTextList()) {
        EXPECT_FALSE(copy->gameObject().activeSelf());
    }
}

} // namespace

namespace {

TEST_F(WidgetsTest, TheOtherButtonLooksFollowTheirButtons)
{
    // These two looks dim to half grey, darker than the 0.8 that ButtonInteractObserver uses.
    const Engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::GameObject& object = Element("Shop");
    auto& image = object.AddComponent<Engine::Image>();
    auto& button = object.AddComponent<Engine::Button>();
    auto& ownText = object.AddComponent<Engine::Text>();
    auto& buttonText = object.AddComponent<Framework::ButtonText>();
    Engine::GameObject& child = Element("Icon", &object.transform());
    auto& childImage = child.AddComponent<Engine::Image>();
    auto& childLook = child.AddComponent<Framework::ButtonChildObject>();
    Step();
    // The child has no button of its own, so its look must find the one on the parent before it
    // can follow it.
    EXPECT_EQ(childLook.button.Get(), &button) << "the parent element's button";

    button.interactable = false;
    Step();
    EXPECT_EQ(ownText.color, grey);
    EXPECT_EQ(childImage.color, grey);
    EXPECT_FALSE(buttonText.interactable);
    EXPECT_FALSE(childLook.interactable);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_TRUE(child.activeSelf());
    button.interactable = true;
    Step();
    EXPECT_EQ(ownText.color, Engine::Color::White());
    EXPECT_EQ(childImage.color, Engine::Color::White());

    // The plain observer drives the button, not the other way round.
    auto& observer = object.AddComponent<Framework::ButtonObserver>();
    // No frame is stepped from here on, so the observer has to write to the button and the image
    // within the call.
    observer.SetActive(false);
    EXPECT_FALSE(button.interactable);
    EXPECT_FALSE(image.raycastTarget);
    observer.SetActive(true);
    EXPECT_TRUE(button.interactable);
}

TEST_F(WidgetsTest, TabButtonRecoloursWithoutTouchingTheButton)
{
    Engine::GameObject& tab = Element("Tab");
    auto& image = tab.AddComponent<Engine::Image>();
    auto& button = tab.AddComponent<Engine::Button>();
    Engine::GameObject& caption = Element("Caption", &tab.transform());
    auto& text = caption.AddComponent<Engine::Text>();
    auto& look = tab.AddComponent<Framework::TabButton>();
    look.SetActive(false);
    EXPECT_EQ(image.color, (Engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(text.color, look.unableTextColor);
    // An inactive tab is dimmed but its button still takes presses, so it can be chosen again.
    EXPECT_TRUE(button.interactable);
    look.SetActive(true);
    EXPECT_EQ(image.color, Engine::Color::White());
    EXPECT_EQ(text.color, look.enableTextColor);
}

TEST_F(WidgetsTest, ImageAnimationLightLoopsOrStopsOnTheLastFrame)
{
    std::vector<std::shared_ptr<const Engine::Sprite>> sprites;
    for (const char* name : {"a", "b", "c"}) {
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->name = name;
        sprites.push_back(sprite);
    }
    // Both runs share the sprites but get an element of their own, so the second does not inherit
    // a stopped or advanced animation.
    for (const bool loop : {true, false}) {
        Engine::GameObject& object = Element("Spinner");
        auto& image = object.AddComponent<Engine::Image>();
        auto& light = object.AddComponent<Framework::ImageAnimationLight>();
        light.spriteList = sprites;
        // Six frames per sprite, clear of rounding at the boundary.
        light.interval = 0.09f;
        light.loop = loop;
        Step();
        EXPECT_TRUE(light.playing) << "starts by itself";
        EXPECT_EQ(image.sprite->name, "a");
        std::string seen;
        for (int i = 0; i < 5; ++i) {
            Step(6);
            seen += image.sprite->name;
        }
        // One letter for each sprite change due after the opening "a": looping wraps from c to a,
        // while the other run reaches c on the second change, stays there and clears its playing
        // flag.
        EXPECT_EQ(seen, loop ? "bcabc" : "bcccc") << loop;
        EXPECT_EQ(light.playing, loop);
    }
}

TEST_F(WidgetsTest, EventTriggerSEAndTheDragSink)
{
    Engine::GameObject& object = Element("Pad");
    object.AddComponent<Engine::Image>();
    object.AddComponent<Framework::EventTriggerSE>();
    auto& sink = object.AddComponent<Framework::FreePositionButton>();
    Step();
    Engine::PointerEventData data;
    using Type = Engine::IPointerEventHandler::Type;
    // The press goes through the trigger, as a real pointer event would, and one click must sound.
    object.GetComponent<Engine::EventTrigger>()->OnPointerEvent(Type::PointerDown, data);
    EXPECT_EQ(PlayersSounding("click"), 1);
    EXPECT_TRUE(sink.HandlesPointerEvent(Type::Drag));
    EXPECT_FALSE(sink.HandlesPointerEvent(Type::PointerClick));
    // These go straight to the sink, without the trigger. The drag passes quietly and the end of
    // the drag logs its line, so the count is one after both.
    sink.OnPointerEvent(Type::Drag, data);
    sink.OnPointerEvent(Type::EndDrag, data);
    EXPECT_EQ(log.Count("OnEndDrag called."), 1);
}

} // namespace
