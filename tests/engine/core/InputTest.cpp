/*
 * Feeds raw input events to the static input state and reads it back through world steps. Events
 * pushed between steps show in the next step, so the tests push, step and then read. Edges such as
 * down and up last one frame, while a held key stays held.
 */
#include "engine/core/Input.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

using Engine::Input;

TEST(Input, QuickClickIsDownInOneFrameAndUpInTheNext)
{
    Engine::World world;
    Input::PushMouseMove({100.0f, 200.0f});
    Input::PushMouseButton(0, true);
    // Both events arrive before one step. The release is held over to the next frame, otherwise a
    // click shorter than a frame would never read as held.
    Input::PushMouseButton(0, false);
    world.Step(0.016f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100.0f, 200.0f));
    world.Step(0.016f);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    world.Step(0.016f);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST(Input, TouchPhasesFollowTheFinger)
{
    Engine::World world;
    Input::PushTouch(0, Input::TouchPhase::Began, {10.0f, 10.0f});
    world.Step(0.016f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, Input::TouchPhase::Began);
    world.Step(0.016f);
    EXPECT_EQ(Input::GetTouch(0).phase, Input::TouchPhase::Stationary);
    Input::PushTouch(0, Input::TouchPhase::Moved, {15.0f, 12.0f});
    world.Step(0.016f);
    EXPECT_EQ(Input::GetTouch(0).phase, Input::TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5.0f, 2.0f));
    Input::PushTouch(0, Input::TouchPhase::Ended, {15.0f, 12.0f});
    world.Step(0.016f);
    EXPECT_EQ(Input::GetTouch(0).phase, Input::TouchPhase::Ended);
    world.Step(0.016f);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, MouseAxesAndKeys)
{
    Engine::World world;
    // Sets the starting position, so the next move has a known delta of (30, -20).
    Input::PushMouseMove({0.0f, 0.0f});
    world.Step(0.016f);
    Input::PushMouseMove({30.0f, -20.0f});
    Input::PushKey(Input::Key::Escape, true);
    world.Step(0.016f);
    // The axis is the movement times 0.1, so 30 reads as 3; an unknown axis name reads as 0.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Nothing"), 0.0f);
    EXPECT_TRUE(Input::GetKeyDown(Input::Key::Escape));
    world.Step(0.016f);
    EXPECT_FALSE(Input::GetKeyDown(Input::Key::Escape));
    EXPECT_TRUE(Input::GetKey(Input::Key::Escape));
}

} // namespace
