/*
 * Drives the debug interface without a window. One component runs the control calls that a test
 * supplies in every GUI pass, and another counts the frames in which game code saw a touch. A test
 * queues touches, keys or text through Input and then steps the world so that the frame takes them
 * up, and only after that checks the result. The cases cover stacking, which input is kept from
 * the game, one interface per world, and the drawn picture as read back from the headless
 * renderer.
 */
#include "engine/debugui/DebugUi.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/debugui/DebugGui.h"
#include "engine/render/NullRenderer.h"

namespace {

using Engine::DebugGui;
using Engine::DebugGuiStyle;
using Engine::DebugUi;
using Engine::Input;
using Engine::RectF;

/// Draws whatever the test asks for in every GUI pass.
class Screen final : public Engine::Component {
public:
    // Empty until a test sets it, and calling an empty std::function throws, hence the check in
    // OnGUI. The tests' lambdas capture locals by reference, so no frame may be stepped once those
    // locals are gone.
    std::function<void()> draw;
    void OnGUI() override
    {
        if (draw) {
            draw();
        }
    }
};

/// Counts what the game's own input code would see of the pointer.
class GameReader final : public Engine::Component {
public:
    // Counts frames, not fingers: each Update adds at most one. A touch followed through three
    // stepped frames therefore gives 3 if the game sees all of it and 0 if the interface keeps it.
    int touchFrames = 0;
    void Update() override { touchFrames += Input::touchCount() > 0 ? 1 : 0; }
};

// Gives each test its own world holding the two helper components. The world is a member, so it
// exists before SetUp creates objects, and GameObject::Create needs no world argument because it
// uses the current one.
class DebugUiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Log::SetQuiet(true);
        screen = &Engine::GameObject::Create("screen").AddComponent<Screen>();
        reader = &Engine::GameObject::Create("reader").AddComponent<GameReader>();
    }
    // Undoes any target a test has set, so that the next test does not start with a renderer from
    // this one.
    void TearDown() override { DebugUi::SetTarget(nullptr, nullptr); }

    void Step(int frames = 1) { world.StepFrames(frames, 1.0f / 60.0f); }

    /// A finger down at the centre of `rect` (GUI space) for a frame, then
    /// up.
    void Tap(const RectF& rect)
    {
        // GUI y grows downwards from the top while touch y grows upwards from the bottom, so y is
        // flipped. For Over the GUI centre is (180, 140), which becomes the touch position (180,
        // DesignHeight - 140).
        const Engine::Vector2 at(rect.x + rect.width / 2.0f,
            static_cast<float>(Engine::Screen::DesignHeight) - (rect.y + rect.height / 2.0f));
        // Press and release each get a frame of their own, so that a GUI pass sees the finger down
        // before another sees it lifted.
        Input::PushTouch(0, Input::TouchPhase::Began, at);
        Step();
        Input::PushTouch(0, Input::TouchPhase::Ended, at);
        Step();
    }

    Engine::World world;
    Screen* screen = nullptr;
    GameReader* reader = nullptr;
};

// Over lies wholly inside Under (x 150 to 210 within 100 to 300, y 120 to 160 within 100 to 180),
// while Elsewhere touches neither. The tests below rely on this layout.
const RectF Under{100, 100, 200, 80};
const RectF Over{150, 120, 60, 40};
const RectF Elsewhere{100, 600, 100, 100};

TEST_F(DebugUiTest, AButtonReportsATapAndControlsStackInCallOrder)
{
    std::vector<std::string> pressed;
    screen->draw = [&] {
        if (DebugGui::Button(Under, "under", DebugGuiStyle::ButtonStyle())) {
            pressed.emplace_back("under");
        }
        if (DebugGui::Button(Over, "over", DebugGuiStyle::ButtonStyle())) {
            pressed.emplace_back("over");
        }
    };
    // The controls are drawn before the first tap, so the interface already knows where they are
    // when the touch arrives.
    Step(2);
    EXPECT_EQ(DebugUi::Current().lastControlCount(), 2);
    Tap(Over);
    EXPECT_EQ(pressed, std::vector<std::string>{"over"}) << "the later control lies on top";
    // The centre of this strip is (120, 140), left of where Over begins at x 150, so only the
    // lower button is hit.
    Tap(RectF{Under.x, Under.y, 40, Under.height});
    EXPECT_EQ(pressed, (std::vector<std::string>{"over", "under"}));
    // A tap on empty space must add nothing to the two presses already recorded.
    Tap(Elsewhere);
    EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(DebugUiTest, OverABoxOrButtonTheGameSeesNoTouchButALabelLetsItThrough)
{
    bool showBox = true;
    screen->draw = [&] {
        if (showBox) {
            DebugGui::Box(Under);
        }
        DebugGui::Label(Elsewhere, "a label", DebugGuiStyle::BoxStyle());
    };
    Step(2);
    // Tap places the finger at the centre of each rectangle, so `where` may be the control's own
    // rectangle or a bare spot such as (410, 910).
    struct Case {
        const char* what;
        RectF where;
        bool gameSees;
    };
    const std::vector<Case> cases{
        {"on the box", Under, false},
        {"on the label", Elsewhere, true},
        {"on nothing", RectF{400, 900, 20, 20}, true},
    };
    for (const Case& c : cases) {
        reader->touchFrames = 0;
        Tap(c.where);
        EXPECT_EQ(reader->touchFrames > 0, c.gameSees) << c.what;
    }
    // A touch that began outside keeps going to the game when it slides
    // over a control.
    reader->touchFrames = 0;
    // This point is in touch space. Its x of 400 is right of both controls, which end at 300 and
    // 200, so the touch starts outside whatever the flipped y comes to.
    Input::PushTouch(0, Input::TouchPhase::Began, {400.0f, 200.0f});
    Step();
    // Touch y DesignHeight - 140 is GUI y 140, the middle of the box.
    Input::PushTouch(0, Input::TouchPhase::Moved, {200.0f, static_cast<float>(Engine::Screen::DesignHeight) - 140.0f});
    Step();
    Input::PushTouch(0, Input::TouchPhase::Ended, {200.0f, static_cast<float>(Engine::Screen::DesignHeight) - 140.0f});
    Step();
    // One frame each for Began, Moved and Ended. Ownership is settled where the touch begins, so
    // passing over the box takes none of them away.
    EXPECT_EQ(reader->touchFrames, 3);
    // And one that began on the box stays the interface's when it slides
    // off and ends outside.
    reader->touchFrames = 0;
    Input::PushTouch(0, Input::TouchPhase::Began, {200.0f, static_cast<float>(Engine::Screen::DesignHeight) - 140.0f});
    Step();
    Input::PushTouch(0, Input::TouchPhase::Moved, {400.0f, 200.0f});
    Step();
    Input::PushTouch(0, Input::TouchPhase::Ended, {400.0f, 200.0f});
    Step();
    EXPECT_EQ(reader->touchFrames, 0);

    // Controls gone, the capture goes with them.
    showBox = false;
    // Clearing `draw` stops the label as well as the box, so from here on no control call is made
    // at all.
    screen->draw = nullptr;
    Step(2);
    reader->touchFrames = 0;
    Tap(Under);
    EXPECT_GT(reader->touchFrames, 0);
    EXPECT_FALSE(DebugUi::Current().capturing());
}

TEST_F(DebugUiTest, ATextFieldTakesTypedTextAndKeepsTheKeysFromTheGame)
{
    // The text goes from "12" to "1234" by typing and to "123" by one Backspace. The lambda holds
    // this string by reference, so the edits show up here directly.
    std::string text = "12";
    screen->draw = [&] { DebugGui::TextField(Under, "field", text, DebugGuiStyle::ButtonStyle()); };
    Step(2);
    Tap(Under);
    // Moves the caret to the end first, because the tap in the middle of the field may have left
    // it elsewhere and "34" has to be appended.
    Input::PushKey(Input::Key::End, true);
    Step();
    Input::PushKey(Input::Key::End, false);
    // The key release and the typed text are queued together and taken up by the same step.
    Input::PushText("34");
    Step();
    Input::PushKey(Input::Key::Backspace, true);
    Step();
    Input::PushKey(Input::Key::Backspace, false);
    Step();
    EXPECT_EQ(text, "123");
    // The field still has the keyboard from the earlier tap, so even a held key must not show up
    // in the game's own query.
    Input::PushKey(Input::Key::Space, true);
    Step();
    EXPECT_FALSE(Input::GetKey(Input::Key::Space)) << "while the field has the keyboard the game hears no keys";
    EXPECT_TRUE(DebugUi::Current().capturing());
    Input::PushKey(Input::Key::Space, false);
    Step();
}

TEST_F(DebugUiTest, AWorldThatDrawsNoControlHasNoInterfaceAndAFreshWorldAFreshOne)
{
    // Frames without a control call must not create an interface. Find reports null in that case,
    // which makes it the right query here.
    Step(3);
    EXPECT_EQ(DebugUi::Find(), nullptr);
    screen->draw = [] { DebugGui::Button(Under, "b", DebugGuiStyle::ButtonStyle()); };
    Step();
    DebugUi* first = DebugUi::Find();
    ASSERT_NE(first, nullptr);
    {
        // The inner world becomes the current one while it lives, so Find, Create and the control
        // calls refer to it. Leaving the scope makes the fixture's world current again, with its
        // interface untouched.
        Engine::World other;
        EXPECT_EQ(DebugUi::Find(), nullptr);
        auto& elsewhere = Engine::GameObject::Create("screen").AddComponent<Screen>();
        elsewhere.draw = [] { DebugGui::Label(Under, "other world", DebugGuiStyle::BoxStyle()); };
        other.StepFrames(2, 1.0f / 60.0f);
        ASSERT_NE(DebugUi::Find(), nullptr);
        EXPECT_NE(DebugUi::Find(), first);
    }
    Step();
    EXPECT_EQ(DebugUi::Find(), first);
    // The count covers the last frame only: one button, although several frames have been drawn.
    EXPECT_EQ(first->lastControlCount(), 1);
    // Dear ImGui by default saves its settings to imgui.ini in the working directory, which is
    // where this relative path looks.
    EXPECT_FALSE(std::filesystem::exists("imgui.ini")) << "nothing of the debug screens is written to disk";
}

TEST_F(DebugUiTest, TheHeadlessRendererDrawsTheControlsAsInterfaceTriangles)
{
    Engine::NullRenderer renderer;
    // No window is passed, since this renderer works without one.
    DebugUi::SetTarget(&renderer, nullptr);
    world.SetRenderHook([&] {
        renderer.BeginFrame(Engine::Color::Black());
        world.RunGuiPass();
        renderer.EndFrame();
    });
    DebugGuiStyle red = DebugGuiStyle::BoxStyle();
    red.background = Engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
    screen->draw = [&] {
        DebugGui::Box(Under, red);
        DebugGui::Label(Elsewhere, "Mem: 1.00MB", DebugGuiStyle::ButtonStyle());
    };
    Step(2);
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(renderer.ReadPixels(rgba, width, height));
    const auto pixel = [&](int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
        return std::vector<int>{rgba[at], rgba[at + 1], rgba[at + 2]};
    };
    EXPECT_EQ(pixel(200, 140), (std::vector<int>{255, 0, 0})) << "the box's face";
    EXPECT_EQ(pixel(50, 50), (std::vector<int>{0, 0, 0})) << "nothing outside the controls";
    int bright = 0;
    for (int y = 600; y < 700; ++y) {
        for (int x = 100; x < 200; ++x) {
            bright += pixel(x, y)[0] > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(bright, 20) << "the label's text";
    // The hook refers to the local renderer, which is destroyed at the end of this body while the
    // fixture's world lives on.
    world.SetRenderHook(nullptr);
}

} // namespace
