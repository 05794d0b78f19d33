/*
 * Plays mouse moves and button changes through a small engine world and checks which sprite's
 * touch handlers run, and in what order. Setup builds the camera and two sprites whose handlers
 * append to one shared event list; the tests queue input, step the world and compare the list.
 * Each phase of a touch gets its own stepped frame, so that began, moved and ended are seen apart.
 */
#include "framework/ui/sprite/SpriteTouchEvent.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/core/input/InputManager.h"
#include "tests/support/LogCapture.h"

using Client::Framework::SpriteTouchEvent;

namespace {

// An orthographic camera ten units in front of the z = 0 plane, showing ten
// units of height, and two overlapping sprites with 2D colliders.
class SpriteTouchEventTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Client::Framework::InputManager::Instance();
        Engine::GameObject& cameraObject = world.CreateObject("MainCamera");
        cameraObject.transform().localPosition = Engine::Vector3(0.0f, 0.0f, -10.0f);
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 5.0f;

        front = &Sprite("Front", Engine::Vector3(0.0f, 0.0f, 0.0f));
        back = &Sprite("Back", Engine::Vector3(3.0f, 0.0f, 0.0f));
        // The camera and both sprites must exist before this frame: the sprites take the main
        // camera when they start, and the first test checks that they did.
        world.StepFrames(1);
    }

    SpriteTouchEvent& Sprite(const std::string& name, Engine::Vector3 position)
    {
        Engine::GameObject& object = world.CreateObject(name);
        object.transform().localPosition = position;
        // Two units square, so Front covers x from -1 to 1 and Back covers x from 2 to 4.
        object.AddComponent<Engine::BoxCollider2D>().size = Engine::Vector2(2.0f);
        auto& touch = object.AddComponent<SpriteTouchEvent>();
        // The name is captured by copy because the handlers run after the string passed in has
        // gone.
        touch.onTouchBegan = Engine::Unowned([this, name] { events.push_back(name + " began"); });
        touch.onTouchMove = Engine::Unowned([this, name] { events.push_back(name + " moved"); });
        touch.onTouchEnd = Engine::Unowned([this, name] { events.push_back(name + " ended"); });
        return touch;
    }

    // The screen point of a world point on the z = 0 plane.
    static glm::vec2 Screen(float x, float y)
    {
        // Ten units fill 1136 pixels and the world's origin lies at (320, 568). For example, x =
        // 0.2 is 22.72 pixels to the right, at 342.72.
        const float unitsPerPixel = 10.0f / 1136.0f;
        return {320.0f + x / unitsPerPixel, 568.0f + y / unitsPerPixel};
    }

    TestSupport::LogCapture log;
    Engine::World world;
    SpriteTouchEvent* front = nullptr;
    SpriteTouchEvent* back = nullptr;
    std::vector<std::string> events;
};

TEST_F(SpriteTouchEventTest, APressMoveAndReleaseOverASpriteReachItsHandlers)
{
    EXPECT_NE(front->spriteCamera.Get(), nullptr) << "the main camera, taken on start";
    Engine::Input::PushMouseMove(Screen(0.2f, 0.1f));
    Engine::Input::PushMouseButton(0, true);
    world.StepFrames(1);
    Engine::Input::PushMouseMove(Screen(0.4f, 0.1f));
    world.StepFrames(1);
    Engine::Input::PushMouseButton(0, false);
    world.StepFrames(1);
    const std::vector<std::string> expected{"Front began", "Front moved", "Front ended"};
    EXPECT_EQ(events, expected);
}

TEST_F(SpriteTouchEventTest, TouchesBesideEverySpriteCallNothing)
{
    Engine::Input::PushMouseMove(Screen(-3.0f, 3.0f));
    Engine::Input::PushMouseButton(0, true);
    world.StepFrames(1);
    Engine::Input::PushMouseButton(0, false);
    world.StepFrames(1);
    EXPECT_TRUE(events.empty());

    // The same steps over Back do report, so the empty list above is not down to input that never
    // arrives.
    Engine::Input::PushMouseMove(Screen(3.0f, 0.0f));
    Engine::Input::PushMouseButton(0, true);
    world.StepFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Back began"}));
}

} // namespace
