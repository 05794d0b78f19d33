/*
 * Follows single cubes through their states without a loaded map: they are taken from the object
 * pool, placed under the road's root, stepped frame by frame and returned. Cubes that arrive from
 * aside move only their visual child, while the cube's own transform stays on its road cell. A
 * fall request is only noted when made and changes the state at the next update, which is why the
 * tests step one frame before they look. Returning a cube to the pool lets the next one reuse the
 * same object, so stale values would show up there.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "CubeRoadFixture.h"
#include "framework/core/resources/ObjectPool.h"

namespace {

using Client::Game::CubeActor;
using Client::Game::CubeType;
using Engine::Vector3;
using State = CubeActor::State;

class CubeActorTest : public CubeRoadTest::Fixture {
protected:
    // Here x is the road column and ends up as the local z, while y is the height: the defaults 4
    // and 1 give (0, 1, 4).
    CubeActor& MakeCube(CubeType type, int x = 4, int y = 1)
    {
        CubeActor* cube = Client::Framework::ObjectPool::Instance().CreateObject<CubeActor>(cubeTemplate);
        cube->Initialize(&road().CubeRoot(), x, y, type, CubeActor::CubeFadeType::FadeIn);
        return *cube;
    }

    // The world step has to come before the update, because it sets the frame time by which the
    // cube moves and fades.
    void Step(CubeActor& cube, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            world.Step(Dt);
            cube.OnUpdate();
        }
    }

    static Vector3 Visual(CubeActor& cube) { return cube.CubeNode().localPosition; }
};

TEST_F(CubeActorTest, MovingCubesStartAsideAndTravelAtRoadSpeed)
{
    struct Case {
        CubeType type;
        Vector3 offset;
        bool stops; // Down and Up settle on their place; Left and Right cross
    };
    // The sideways offset is three seconds of travel (3 * 3.5 = 10.5); the vertical one is
    // shorter, so those cubes arrive sooner.
    const Case cases[] = {
        {CubeType::Left, {-10.5f, 0, 0}, false},
        {CubeType::Right, {10.5f, 0, 0}, false},
        {CubeType::Down, {0, -9, 0}, true},
        {CubeType::Up, {0, 9, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        CubeActor& cube = MakeCube(c.type);
        EXPECT_EQ(cube.currentState, State::CubeMove);
        EXPECT_EQ(cube.beforeState, State::CubeInit);
        EXPECT_EQ(cube.transform().localPosition, Vector3(0, 1, 4));
        EXPECT_EQ(Visual(cube), c.offset);
        // The direction is the unit vector from the offset back to the cell: (-10.5, 0, 0) gives
        // (1, 0, 0).
        EXPECT_EQ(cube.moveVector, -glm::normalize(c.offset));
        EXPECT_EQ(cube.alpha, 0.0f);
        // MakeCube asks for FadeIn, yet a moving cube ends up with Normal, as its fade belongs to
        // the move.
        EXPECT_EQ(cube.fadeType, CubeActor::CubeFadeType::Normal);

        // Fades in over 1.5 seconds while it travels 3.5 units a second.
        Step(cube, 45);
        EXPECT_NEAR(cube.alpha, 0.5f, 1e-3f);
        EXPECT_EQ(cube.materialColor.a, cube.alpha);
        EXPECT_NEAR(glm::length(c.offset) - glm::length(Visual(cube)), 3.5f * 0.75f, 1e-3f);
        // GetPosition includes the visual's offset, so it tells where the cube is seen and not
        // which cell it belongs to.
        EXPECT_NEAR(glm::distance(cube.GetPosition(), Vector3(0, 1, 4) + Visual(cube)), 0.0f, 1e-5f);

        // 9 units take about 2.57 s: Down and Up arrive and stand still.
        Step(cube, 110);
        if (c.stops) {
            EXPECT_EQ(cube.currentState, State::CubeIdle);
            // One frame covers about 0.058 units and 9 is no whole multiple of that, so an exact
            // zero means the last step is cut off at the cell.
            EXPECT_EQ(Visual(cube), Vector3(0.0f));
            Step(cube, 30);
            EXPECT_EQ(Visual(cube), Vector3(0.0f));
        } else {
            EXPECT_EQ(cube.currentState, State::CubeMove);
        }
        Client::Framework::ObjectPool::Instance().DestroyPool(&cube.gameObject());
    }
}

TEST_F(CubeActorTest, SidewaysCubesReachTheRoadAfterThreeSecondsAndSlideOnWhenTheyFall)
{
    CubeActor& cube = MakeCube(CubeType::Left);
    Step(cube, 180); // 3 seconds: the column has reached the runner by then
    EXPECT_NEAR(Visual(cube).x, 0.0f, 1e-3f);
    Step(cube, 6);
    EXPECT_GT(Visual(cube).x, 0.0f) << "it never stops";

    cube.ExecFall();
    Step(cube, 1);
    EXPECT_EQ(cube.currentState, State::CubeMoveDelete);
    EXPECT_FALSE(cube.IsDestory());
    const float x = Visual(cube).x;
    Step(cube, 60);
    // One second of sliding adds 3.5 units, the same speed as before the fall request.
    EXPECT_NEAR(Visual(cube).x - x, 3.5f, 1e-2f) << "slides on while it fades";
    // The fade-out takes about two seconds. The tolerance of 0.01 leaves room for the frame
    // already stepped above, which is worth 1/120.
    EXPECT_NEAR(cube.alpha, 0.5f, 1e-2f);
    Step(cube, 62);
    EXPECT_TRUE(cube.IsDestory());
    EXPECT_EQ(cube.alpha, 0.0f);
    EXPECT_EQ(cube.materialColor.a, 0.0f);
}

TEST_F(CubeActorTest, StillCubesFadeInAndFallAway)
{
    for (CubeType type : {CubeType::Normal, CubeType::Goal, CubeType::Start, CubeType::None}) {
        SCOPED_TRACE(static_cast<int>(type));
        CubeActor& cube = MakeCube(type, 2, 0);
        EXPECT_EQ(cube.currentState, State::CubeIdle);
        Step(cube, 30);
        EXPECT_NEAR(cube.alpha, 0.5f, 1e-3f) << "a one-second fade-in";
        Step(cube, 40);
        EXPECT_EQ(cube.alpha, 1.0f);

        cube.ExecFall();
        Step(cube, 1);
        EXPECT_EQ(cube.currentState, State::CubeFallDelete);
        // The speed grows by 0.5 per second and is applied each frame.
        const float y = cube.transform().localPosition.y;
        Step(cube, 2);
        // The speed is subtracted once per frame without another factor of Dt: the two frames drop
        // 1 and 2 times 0.5 / 60, together 0.025.
        EXPECT_NEAR(y - cube.transform().localPosition.y, (1.0f + 2.0f) * 0.5f * Dt, 1e-5f);
        int frames = 0;
        // The cap of 600 frames ends the loop if the cube never reports itself finished, so the
        // test fails instead of hanging.
        while (!cube.IsDestory() && frames < 600) {
            Step(cube, 1);
            ++frames;
        }
        EXPECT_TRUE(cube.IsDestory());
        EXPECT_LE(cube.transform().localPosition.y, -5.0f);
        EXPECT_LT(frames, 40) << "five units take about 36 frames at 60 per second";
        EXPECT_LT(cube.alpha, 0.5f) << "fading out on the way down";
        Client::Framework::ObjectPool::Instance().DestroyPool(&cube.gameObject());
    }
}

TEST_F(CubeActorTest, APooledCubeStartsAfresh)
{
    CubeActor& first = MakeCube(CubeType::Up, 3, 2);
    Step(first, 20);
    // No step follows, so the cube goes back to the pool with its request still pending; the next
    // user must not inherit it.
    first.ExecFall();
    // Copied now because both references below name the same object, and its id changes with the
    // next Initialize.
    const int firstId = first.uniqId;
    Client::Framework::ObjectPool::Instance().DestroyPool(&first.gameObject());

    CubeActor& again = MakeCube(CubeType::Normal, 8, 0);
    EXPECT_EQ(&again, &first) << "the pool hands the same object back";
    EXPECT_GT(again.uniqId, firstId);
    EXPECT_FALSE(again.fallRequest);
    EXPECT_EQ(again.fallSpeed, 0.0f);
    EXPECT_EQ(again.currentState, State::CubeIdle);
    EXPECT_EQ(again.beforeState, State::CubeInit);
    EXPECT_EQ(again.transform().parent(), &road().CubeRoot());
    EXPECT_EQ(again.GetPosition(), Vector3(0, 0, 8));
    EXPECT_EQ(again.startIndex, 8.0f);
}

} // namespace
