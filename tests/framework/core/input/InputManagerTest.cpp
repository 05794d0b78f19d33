/*
 * Feeds raw mouse, touch and key events to the input manager and checks what it makes of them:
 * touch counts and phases, positions, taps, pinches and the objects under a touch. Each simulated
 * frame queues its events first and then steps the world, so an expectation reads the state left
 * by the latest step. Button, finger and key states carry over between frames, which makes the
 * order of frames within a test part of its meaning. Tests switch between the mouse path and the
 * touch path through the platform flag, and some do so halfway.
 */
#include "framework/core/input/InputManager.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/EventSystemQuery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Platform.h"

namespace {

using Client::Framework::InputManager;
using Engine::Input;
using Engine::Vector2;
using Phase = Engine::Input::TouchPhase;
using Touch = InputManager::Touch;
using Pinch = InputManager::Pinch;

// Tap cases count in these frames: 18 of them make 0.3 s, and 41 make about 0.68 s.
constexpr float FrameTime = 1.0f / 60.0f;

// Members are built in declaration order: logging goes quiet before the world is constructed, and
// the manager is fetched once the world exists. Keep that order when adding members.
class InputManagerTest : public ::testing::Test {
protected:
    /// Runs one frame of the real loop after queueing `events`.
    void Frame(const std::function<void()>& events = {})
    {
        // Calling an empty std::function throws, and both the default argument and the `{}` rows
        // of the step tables pass one to mean a frame without new events.
        if (events) {
            events();
        }
        // The step must follow the queueing, or the expectations after it would see the previous
        // frame's input.
        world.Step(FrameTime);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    struct QuietLog {
        QuietLog() { Engine::Log::SetQuiet(true); }
    } quiet;
    Engine::World world;
    InputManager& input = InputManager::Instance();
};

// On a desktop the count stands for the button: 1 for left, 2 for right, 3 for middle. Left wins
// when several are down, so pressing it while right is held gives 1 and a new Began. The release
// frame still counts, with phase Ended, and the count drops to 0 one frame later.
TEST_F(InputManagerTest, DesktopMouseReadsAsTouches)
{
    struct Step {
        const char* what;
        std::function<void()> events;
        int touchCount;
        Touch phase;
    };
    // Rows build on each other: "left held" queues nothing and relies on the press in the row
    // before it. Inserting or reordering rows changes what the later ones see.
    const std::vector<Step> steps = {
        {"nothing", {}, 0, Touch::None}, {"left down", [] { Input::PushMouseButton(0, true); }, 1, Touch::Began},
        {"left held", {}, 1, Touch::Moved}, {"left up", [] { Input::PushMouseButton(0, false); }, 1, Touch::Ended},
        {"after release", {}, 0, Touch::None}, {"right down", [] { Input::PushMouseButton(1, true); }, 2, Touch::Began},
        {"right held", {}, 2, Touch::Moved}, {"left joins", [] { Input::PushMouseButton(0, true); }, 1, Touch::Began},
        {"right up, left held", [] { Input::PushMouseButton(1, false); }, 1, Touch::Moved},
        {"left up", [] { Input::PushMouseButton(0, false); }, 1, Touch::Ended},
        {"middle down", [] { Input::PushMouseButton(2, true); }, 3, Touch::None}, // no phase for the middle button
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Frame(step.events);
        EXPECT_EQ(input.touchCount(), step.touchCount);
        EXPECT_EQ(input.phase(), step.phase);
    }
}

TEST_F(InputManagerTest, PositionsAndDeltasOnEachPlatform)
{
    // No touch: zeros, whatever the pointer does.
    Frame([] { Input::PushMouseMove({100, 200}); });
    // The second move gives the pointer a real movement of (200, 200), so the zero delta below
    // comes from the missing touch and not from a mouse at rest.
    Frame([] { Input::PushMouseMove({300, 400}); });
    EXPECT_EQ(input.position(), Vector2(0.0f));
    EXPECT_EQ(input.deltaPosition(), Vector2(0.0f));
    EXPECT_EQ(input.phase(), Touch::None);

    // Desktop: the mouse, with the axes (0.1 per pixel) × 0.01 × 0.25.
    Frame([] { Input::PushMouseButton(0, true); });
    // From (300, 400) this is +40 and -20 pixels, which gives deltas of 0.01 and -0.005.
    Frame([] { Input::PushMouseMove({340, 380}); });
    EXPECT_EQ(input.GetTouchPosition(3), Vector2(340, 380)) << "any index is the mouse";
    EXPECT_NEAR(input.deltaPosition().x, 40 * 0.1f * 0.01f * 0.25f, 1e-6f);
    EXPECT_NEAR(input.deltaPosition().y, -20 * 0.1f * 0.01f * 0.25f, 1e-6f);

    // Phone: touches by index, movement × 0.01.
    Engine::Platform::SetPhoneForTests(true);
    // The same release on a desktop would still count as one touch in its Ended frame.
    Frame([] { Input::PushMouseButton(0, false); });
    EXPECT_EQ(input.touchCount(), 0) << "a phone does not count mouse buttons";
    EXPECT_EQ(input.position(), Vector2(0.0f));
    // Finger ids 1 and 2 land at indices 0 and 1, so index 1 below returns the second finger's
    // (50, 60).
    Frame([] {
        Input::PushTouch(1, Phase::Began, {10, 20});
        Input::PushTouch(2, Phase::Began, {50, 60});
    });
    EXPECT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouchPosition(1), Vector2(50, 60));
    // From (10, 20) the finger moves by +20 and -10 pixels, hence 0.2 and -0.1.
    Frame([] { Input::PushTouch(1, Phase::Moved, {30, 10}); });
    EXPECT_EQ(input.phase(), Touch::Moved);
    EXPECT_NEAR(input.deltaPosition().x, 0.2f, 1e-6f);
    EXPECT_NEAR(input.deltaPosition().y, -0.1f, 1e-6f);
    // A finger without a new event turns Stationary, unlike a held mouse button, which keeps
    // reporting Moved.
    Frame();
    EXPECT_EQ(input.phase(), Touch::Stationary);
    Frame([] { Input::PushTouch(1, Phase::Canceled, {30, 10}); });
    EXPECT_EQ(input.phase(), Touch::None) << "a cancelled touch has no phase";
}

// Plays press, hold and release for each row and expects a tap just in the release frame, provided
// the hold was short and no single frame moved too far. The slow tap is released 18 frames after
// the press, 0.3 s, and still counts; the long press takes 41 frames and does not.
TEST_F(InputManagerTest, TapRecognition)
{
    struct Case {
        const char* what;
        bool phone;
        int heldFrames; // frames between press and release
        float moveInOneFrame; // design pixels moved in one held frame
        float moveBack; // then moved back by this much
        bool tap;
    };
    // Phone deltas are pixels × 0.01; the limit is 0.15, i.e. 15 pixels a frame.
    const Case cases[] = {
        {"quick phone tap", true, 6, 0, 0, true},
        {"slow tap of 0.3 s", true, 17, 0, 0, true},
        {"small wobble", true, 6, 8, -8, true},
        {"long press", true, 40, 0, 0, false},
        {"drag cancels", true, 6, 30, 0, false},
        {"drag cancels for good, even when it stops again", true, 6, 20, -20, false},
        {"quick click", false, 6, 0, 0, true},
        {"long click", false, 40, 0, 0, false},
    };
    // Cases share one world and run back to back. The idle frame at the end of each brings
    // tapState back to None, which lets the next case start from Press.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Platform::SetPhoneForTests(c.phone);
        Vector2 at(300, 500);
        Frame([&] {
            if (c.phone) {
                Input::PushTouch(7, Phase::Began, at);
            } else {
                Input::PushMouseMove(at);
                Input::PushMouseButton(0, true);
            }
        });
        EXPECT_EQ(input.tapState, InputManager::TapState::Press);
        bool anyTap = false;
        for (int i = 1; i <= c.heldFrames; ++i) {
            Frame([&] {
                Vector2 move(0.0f);
                // The move and the way back fall in separate frames because the limit applies per
                // frame. With 20 and -20 the finger ends where it began, yet the 0.2 of the first
                // move has already cancelled the tap; with 8 and -8 each frame stays at 0.08,
                // below 0.15.
                if (i == 2) {
                    move.x = c.moveInOneFrame;
                } else if (i == 3) {
                    move.x = c.moveBack;
                }
                if (move.x != 0.0f) {
                    at += move;
                    if (c.phone) {
                        Input::PushTouch(7, Phase::Moved, at);
                    } else {
                        Input::PushMouseMove(at);
                    }
                }
            });
            // Gathered over the whole hold, so a tap that shows up early and vanishes again is
            // still caught after the release.
            anyTap = anyTap || input.tap();
        }
        Frame([&] {
            if (c.phone) {
                Input::PushTouch(7, Phase::Ended, at);
            } else {
                Input::PushMouseButton(0, false);
            }
        });
        EXPECT_FALSE(anyTap) << "no tap before the release";
        EXPECT_EQ(input.tap(), c.tap);
        Frame();
        EXPECT_FALSE(input.tap()) << "a tap lasts one frame";
        EXPECT_EQ(input.tapState, InputManager::TapState::None);
    }
}

// Two fingers landing in the same frame never enter Press, so lifting them together yields no tap
// either.
TEST_F(InputManagerTest, ASecondFingerOrAnotherButtonStartsNoTap)
{
    Engine::Platform::SetPhoneForTests(true);
    Frame([] {
        Input::PushTouch(1, Phase::Began, {100, 100});
        Input::PushTouch(2, Phase::Began, {200, 100});
    });
    EXPECT_EQ(input.tapState, InputManager::TapState::None);
    Frame([] {
        Input::PushTouch(1, Phase::Ended, {100, 100});
        Input::PushTouch(2, Phase::Ended, {200, 100});
    });
    EXPECT_FALSE(input.tap());
}

// The delta is the old distance minus the new one, so fingers moving apart give a negative value
// and Pinch::In. Small changes stay Idle, and very small ones also report a delta of 0.
TEST_F(InputManagerTest, PhonePinch)
{
    Engine::Platform::SetPhoneForTests(true);
    Frame([] { Input::PushTouch(1, Phase::Began, {300, 500}); });
    EXPECT_EQ(input.pinchPhase(), Pinch::None);

    struct Step {
        const char* what;
        float secondX; // second finger at (secondX, 500)
        Pinch phase;
        float delta;
    };
    // The first finger rests at (300, 500), so the distances run 100, 140, 110, 120, 123. The
    // change from 100 to 140 gives -40, and from 140 to 110 gives 30. The last change of -3 is
    // reported as 0.
    const Step steps[] = {
        {"second finger lands", 400, Pinch::Idle, 0},
        {"apart by 40", 440, Pinch::In, -40},
        {"together by 30", 410, Pinch::Out, 30},
        {"apart by 10: idle but moving", 420, Pinch::Idle, -10},
        {"apart by 3: idle and still", 423, Pinch::Idle, 0},
    };
    // The second finger must begin once and then move under the same id; another Began would be a
    // new landing.
    bool first = true;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Frame([&] { Input::PushTouch(2, first ? Phase::Began : Phase::Moved, {step.secondX, 500}); });
        first = false;
        EXPECT_EQ(input.pinchPhase(), step.phase);
        EXPECT_FLOAT_EQ(input.pinchDeltaDistance, step.delta);
    }
    // The distance follows the fingers even when the reported delta is 0: 423 - 300 = 123.
    EXPECT_FLOAT_EQ(input.pinchDistance, 123);
    Frame([] { Input::PushTouch(2, Phase::Ended, {423, 500}); });
    // The lift has its own frame with phase Ended; the state is expected to be cleared in the
    // frame after it.
    Frame();
    EXPECT_EQ(input.pinchState, InputManager::PinchState::None);
    EXPECT_FLOAT_EQ(input.pinchDeltaDistance, 0);
    Frame();
    EXPECT_EQ(input.pinchPhase(), Pinch::None);
}

// Holding left shift while dragging with the left button stands in for two fingers. Moving y from
// 500 to 540 acts like fingers spreading by 40, and the step back to 538 is small enough to be
// Idle with a delta of 0.
TEST_F(InputManagerTest, DesktopShiftDragPinches)
{
    Frame([] {
        Input::PushMouseMove({300, 500});
        Input::PushMouseButton(0, true);
        Input::PushKey(Input::Key::LeftShift, true);
    });
    EXPECT_EQ(input.pinchState, InputManager::PinchState::Move);
    EXPECT_EQ(input.pinchPhase(), Pinch::None) << "the first engaged frame only takes the start";
    Frame([] { Input::PushMouseMove({300, 540}); });
    EXPECT_EQ(input.pinchPhase(), Pinch::In);
    EXPECT_FLOAT_EQ(input.pinchDeltaDistance, -40);
    Frame([] { Input::PushMouseMove({300, 538}); });
    EXPECT_EQ(input.pinchPhase(), Pinch::Idle);
    EXPECT_FLOAT_EQ(input.pinchDeltaDistance, 0);
    // The mouse button is still down here, so releasing shift alone ends the pinch and resets the
    // distance.
    Frame([] { Input::PushKey(Input::Key::LeftShift, false); });
    EXPECT_EQ(input.pinchState, InputManager::PinchState::None);
    EXPECT_FLOAT_EQ(input.pinchDistance, 0);
}

// The 3D and the 2D lookup are separate: the box is found by GetTouchObject alone and the sprite
// by GetTouch2DObject alone. Calls without an argument have to find the camera created here by
// themselves.
TEST_F(InputManagerTest, TouchedObjectsThroughTheMainCamera)
{
    Engine::GameObject& cameraObject = Engine::GameObject::Create("MainCamera");
    cameraObject.transform().localPosition = {0, 0, -10};
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5.0f;

    Engine::GameObject& box = Engine::GameObject::Create("Box");
    box.transform().localPosition = {1, 2, 0};
    box.AddComponent<Engine::BoxCollider>();
    Engine::GameObject& sprite = Engine::GameObject::Create("Sprite");
    sprite.transform().localPosition = {-2, -3, 0};
    sprite.AddComponent<Engine::BoxCollider2D>();

    // No touch: nothing, even where something would be.
    EXPECT_EQ(input.GetTouchObject(), nullptr);
    EXPECT_EQ(input.GetTouch2DObject(), nullptr);

    // Projecting a world point through the camera gives the pointer position without assuming a
    // screen size.
    const Engine::Vector3 boxOnScreen = camera.WorldToScreenPoint({1, 2, 0});
    Frame([&] {
        Input::PushMouseMove(Vector2(boxOnScreen));
        Input::PushMouseButton(0, true);
    });
    EXPECT_EQ(input.GetTouchObject(), &box);
    // The result is in world units despite the method's name: pointing at the box gives back its
    // (1, 2).
    const Vector2 world = input.GetTouchScreenPosition(0);
    EXPECT_NEAR(world.x, 1.0f, 1e-3f);
    EXPECT_NEAR(world.y, 2.0f, 1e-3f);
    EXPECT_EQ(input.GetTouch2DObject(), nullptr);

    // The point lies 0.2 and 0.3 away from the sprite's centre, so the hit depends on the
    // collider's area. The button is still held from the frame before.
    const Engine::Vector3 spriteOnScreen = camera.WorldToScreenPoint({-2.2f, -3.3f, 0});
    Frame([&] { Input::PushMouseMove(Vector2(spriteOnScreen)); });
    EXPECT_EQ(input.GetTouch2DObject(), &sprite);
    EXPECT_EQ(input.GetTouchObject(), nullptr);

    // A perspective camera meets the 2D plane z = 0 along its view ray.
    camera.orthographic = false;
    // Raised to y = 4 and aimed at the origin, the camera looks down at a slant, so the point
    // found depends on the depth at which the ray is cut.
    cameraObject.transform().localPosition = {0, 4, -10};
    cameraObject.transform().LookAt({0, 0, 0});
    const Engine::Vector3 again = camera.WorldToScreenPoint({-2.2f, -3.3f, 0});
    Frame([&] { Input::PushMouseMove(Vector2(again)); });
    EXPECT_EQ(input.GetTouch2DObject(&camera), &sprite);
}

// Stub with two distinguishable answers: the pointer query says yes everywhere, while the raycast
// finds an element just above y = 1000.
class OneElementUnderPoint final : public Engine::EventSystemQuery {
public:
    bool IsPointerOverElement() const override { return true; }
    int RaycastCount(const Vector2& screenPosition) const override { return screenPosition.y > 1000 ? 1 : 0; }
};

// IsUITouch looks at the current event system and platform on each call: its answer changes
// between expectations with no frame in between. A phone asks for a raycast at the touch, so y =
// 1100 is a hit and y = 200 is not.
TEST_F(InputManagerTest, InterfaceTouchNeedsAnEventSystem)
{
    Engine::Platform::SetPhoneForTests(true);
    Frame([] { Input::PushTouch(1, Phase::Began, {100, 1100}); });
    EXPECT_FALSE(input.IsUITouch());
    OneElementUnderPoint events;
    Engine::EventSystemQuery::SetCurrent(&events);
    EXPECT_TRUE(input.IsUITouch());
    Frame([] { Input::PushTouch(1, Phase::Moved, {100, 200}); });
    EXPECT_FALSE(input.IsUITouch());
    Engine::Platform::SetPhoneForTests(false);
    EXPECT_TRUE(input.IsUITouch()) << "a desktop asks about the pointer";
    // Drops the pointer to the local stub before it goes out of scope.
    Engine::EventSystemQuery::SetCurrent(nullptr);
}

} // namespace
