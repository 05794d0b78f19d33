#include "engine/physics/CharacterController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"

namespace {

using Engine::BoxCollider;
using Engine::CharacterController;
using Engine::Vector3;
using Flags = CharacterController::CollisionFlags;

constexpr float Dt = 1.0f / 60.0f;

// A capsule of radius 0.4 and height 2 whose feet are at the object's
// position, as the runner has it.
class CharacterControllerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetQuiet(true); }

    BoxCollider& MakeBox(const Vector3& position, const Vector3& size = Vector3(1.0f))
    {
        Engine::GameObject& object = Engine::GameObject::Create("box");
        object.transform().localPosition = position;
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }

    CharacterController& MakeMover(const Vector3& feet)
    {
        Engine::GameObject& object = Engine::GameObject::Create("mover");
        object.transform().localPosition = feet;
        CharacterController& mover = object.AddComponent<CharacterController>();
        mover.center = {0, 1, 0};
        mover.radius = 0.4f;
        mover.height = 2.0f;
        return mover;
    }

    // Falls under gravity until grounded (or the frame budget runs out).
    static int FallUntilGrounded(CharacterController& mover, int frames = 600)
    {
        float vy = 0.0f;
        for (int i = 0; i < frames; ++i) {
            vy -= 12.0f * Dt;
            mover.Move({0, vy * Dt, 0});
            if (mover.isGrounded()) {
                return i;
            }
        }
        return -1;
    }

    static Vector3 Feet(const CharacterController& mover) { return mover.transform().position(); }

    // The sweep stops a skin short of a surface, give or take Bullet's
    // convex-cast tolerance.
    static void ExpectRestingOn(const CharacterController& mover, float top)
    {
        EXPECT_GE(Feet(mover).y, top);
        EXPECT_LE(Feet(mover).y, top + 2.0f * mover.skinWidth);
    }

    Engine::World world;
};

TEST_F(CharacterControllerTest, FallsOntoTheFloorAndStaysGroundedWhileStill)
{
    MakeBox({0, 0, 0}, {5, 1, 5}); // top at y = 0.5
    CharacterController& mover = MakeMover({0, 3, 0});
    EXPECT_FALSE(mover.isGrounded());

    ASSERT_GE(FallUntilGrounded(mover), 0);
    EXPECT_TRUE(CharacterController::HasFlag(mover.collisionFlags(), Flags::Below));
    ExpectRestingOn(mover, 0.5f);
    const float rest = Feet(mover).y;

    // Standing still, and many still moves after it, keep it grounded where it is.
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(mover.Move(Vector3(0.0f)), Flags::Below);
    }
    EXPECT_TRUE(mover.isGrounded());
    EXPECT_FLOAT_EQ(Feet(mover).y, rest);

    // A move up leaves the ground at once.
    EXPECT_EQ(mover.Move({0, 0.1f, 0}), Flags::None);
    EXPECT_FALSE(mover.isGrounded());
}

TEST_F(CharacterControllerTest, ALongMoveDoesNotTunnelThroughAThinFloor)
{
    MakeBox({0, 0, 0}, {3, 0.1f, 3});
    CharacterController& mover = MakeMover({0, 20, 0});
    const Flags flags = mover.Move({0, -100, 0});
    EXPECT_EQ(flags, Flags::Below);
    ExpectRestingOn(mover, 0.05f);
}

TEST_F(CharacterControllerTest, AWallScrollingTowardsTheCapsulePushesItBack)
{
    MakeBox({0, 0, 0}, {3, 1, 40}); // a long floor
    BoxCollider& wall = MakeBox({0, 1.5f, 3}, {3, 2, 1});
    CharacterController& mover = MakeMover({0, 0.6f, 0});
    ASSERT_GE(FallUntilGrounded(mover), 0);

    // The wall comes on at the road's speed; the capsule only falls.
    float vy = 0.0f;
    bool sawSides = false;
    for (int i = 0; i < 90; ++i) {
        wall.transform().localPosition.z -= 3.5f * Dt;
        vy = mover.isGrounded() ? 0.0f : vy - 12.0f * Dt;
        const Flags flags = mover.Move({0, vy * Dt, 0});
        sawSides = sawSides || CharacterController::HasFlag(flags, Flags::Sides);
        // Never inside the wall: its face stays a radius ahead of the axis.
        const float face = wall.transform().localPosition.z - 0.5f;
        EXPECT_GE(face - Feet(mover).z, mover.radius - 1e-3f) << "frame " << i;
        EXPECT_TRUE(mover.isGrounded()) << "frame " << i;
    }
    EXPECT_TRUE(sawSides);
    // Wall face started at 2.5 and moved 5.25: the capsule went back with it.
    EXPECT_NEAR(Feet(mover).z, 2.5f - 5.25f - mover.radius, 0.1f);
    EXPECT_NEAR(Feet(mover).x, 0.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, SlidesAlongWhatStopsIt)
{
    MakeBox({0, 0, 0}, {20, 1, 20});
    MakeBox({2, 2, 0}, {1, 3, 20}); // a wall along z, face at x = 1.5
    CharacterController& mover = MakeMover({0, 0.6f, 0});
    ASSERT_GE(FallUntilGrounded(mover), 0);

    const Flags flags = mover.Move({3, 0, 3});
    EXPECT_TRUE(CharacterController::HasFlag(flags, Flags::Sides));
    EXPECT_LE(Feet(mover).x, 1.5f - mover.radius);
    EXPECT_GE(Feet(mover).x, 1.5f - mover.radius - 2.0f * mover.skinWidth);
    EXPECT_NEAR(Feet(mover).z, 3.0f, 0.02f) << "the part along the wall is kept";
    ExpectRestingOn(mover, 0.5f);
}

TEST_F(CharacterControllerTest, AJumpIntoACeilingStopsUnderIt)
{
    MakeBox({0, 0, 0}, {3, 1, 3});
    MakeBox({0, 4, 0}, {3, 1, 3}); // underside at 3.5
    CharacterController& mover = MakeMover({0, 0.6f, 0});
    ASSERT_GE(FallUntilGrounded(mover), 0);
    const Flags flags = mover.Move({0, 5, 0});
    EXPECT_EQ(flags, Flags::Above);
    EXPECT_FALSE(mover.isGrounded());
    EXPECT_LE(Feet(mover).y + mover.height, 3.5f);
    EXPECT_GE(Feet(mover).y + mover.height, 3.5f - 2.0f * mover.skinWidth);
}

TEST_F(CharacterControllerTest, StepOffsetDecidesWhichLedgesAreClimbed)
{
    struct Case {
        float stepOffset;
        float ledge; // height of the ledge above the floor
        bool climbs;
    };
    // Ledges lower than the rounding of the capsule's bottom up to the slope
    // limit (about 0.12 here) are taken by the rounding itself.
    const Case cases[] = {
        {0.0f, 0.3f, false}, // the road's setting: no ledge is stepped onto
        {0.0f, 1.0f, false}, // a cube
        {0.3f, 0.2f, true},
        {0.3f, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.stepOffset << ", ledge " << c.ledge);
        Engine::World fresh;
        MakeBox({0, 0, 0}, {3, 1, 20});
        MakeBox({0, 0.5f + c.ledge / 2, 3}, {3, c.ledge, 2}); // front face at z = 2
        CharacterController& mover = MakeMover({0, 0.6f, 0});
        mover.stepOffset = c.stepOffset;
        ASSERT_GE(FallUntilGrounded(mover), 0);
        for (int i = 0; i < 60; ++i) {
            mover.Move({0, -0.05f, 3.5f * Dt});
        }
        if (c.climbs) {
            EXPECT_GT(Feet(mover).z, 2.5f);
            ExpectRestingOn(mover, 0.5f + c.ledge);
        } else {
            EXPECT_LT(Feet(mover).z, 2.0f - mover.radius + 0.05f);
            EXPECT_GT(Feet(mover).z, 1.0f);
            ExpectRestingOn(mover, 0.5f);
        }
    }
}

TEST_F(CharacterControllerTest, TriggersAndSwitchedOffCollidersDoNotBlock)
{
    BoxCollider& trigger = MakeBox({0, 0, 0}, {3, 1, 3});
    trigger.isTrigger = true;
    BoxCollider& off = MakeBox({0, -2, 0}, {3, 1, 3});
    off.gameObject().SetActive(false);
    MakeBox({0, -4, 0}, {3, 1, 3}); // top at -3.5
    CharacterController& mover = MakeMover({0, 2, 0});
    ASSERT_GE(FallUntilGrounded(mover), 0);
    ExpectRestingOn(mover, -3.5f);
}

} // namespace
