/*
 * Tests 3D raycasts against boxes: which one is hit, at what distance, and with which normal.
 * Boxes come from MakeBox, and changes to their transforms or switches show in the next raycast
 * without a step. Queries see the colliders of the current world only. The last test joins the
 * camera to the raycast by turning a world point into a pixel and the pixel back into a ray.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"

namespace {

using Engine::BoxCollider;
using Engine::Physics;
using Engine::Vector3;

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetQuiet(true); }

    // The size gives full edge lengths around the position: a unit box at z = 5 spans z = 4.5 to
    // 5.5.
    BoxCollider& MakeBox(const char* name, const Vector3& position, const Vector3& size = Vector3(1.0f))
    {
        Engine::GameObject& object = Engine::GameObject::Create(name);
        object.transform().localPosition = position;
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }

    Engine::World world;
};

TEST_F(PhysicsTest, RayHitsTheNearestBox)
{
    BoxCollider& near = MakeBox("near", {0, 0, 5});
    // Spans z = 8 to 12 and 2 units to each side, so it shows from behind "near" to a ray at x =
    // 1.5.
    BoxCollider& far = MakeBox("far", {0, 0, 10}, {4, 4, 4});
    BoxCollider& side = MakeBox("side", {3, 0, 0});

    struct Case {
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
        BoxCollider* collider;
        float distance;
        Vector3 normal;
    };
    // Distances run to the face that is met: from z = 20 backwards, the far box's face at z = 12
    // is 8 away. A zero direction counts as a miss. A ray that starts inside a box passes out of
    // it unseen, so from z = 5 the hit is "far" at 8, 3 units on. The 2D raycast differs here and
    // reports the shape it starts in.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, Physics::Infinity, &near, 4.5f, {0, 0, -1}},
        {{0, 0, 20}, {0, 0, -1}, Physics::Infinity, &far, 8.0f, {0, 0, 1}},
        {{1.5f, 0, 0}, {0, 0, 1}, Physics::Infinity, &far, 8.0f, {0, 0, -1}}, // passes beside "near"
        {{0, 0, 0}, {1, 0, 0}, Physics::Infinity, &side, 2.5f, {-1, 0, 0}},
        {{0, 0, 0}, {0, 0, 5}, Physics::Infinity, &near, 4.5f, {0, 0, -1}}, // direction need not be unit
        {{0, 0, 0}, {0, 0, 1}, 4.0f, nullptr, 0, {}}, // too short to reach
        {{0, 0, 0}, {0, 1, 0}, Physics::Infinity, nullptr, 0, {}},
        {{0, 0, 0}, {0, 0, 0}, Physics::Infinity, nullptr, 0, {}},
        {{0, 0, 5}, {0, 0, 1}, Physics::Infinity, &far, 3.0f, {0, 0, -1}}, // starts inside "near"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.origin.x << "," << c.origin.y << "," << c.origin.z << " along "
                                        << c.direction.x << "," << c.direction.y << "," << c.direction.z);
        const auto hit = Physics::Raycast(c.origin, c.direction, c.maxDistance);
        // Leaving early also keeps the zero direction away from glm::normalize below, which has no
        // unit vector to give for it.
        if (!c.collider) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider, c.collider);
        EXPECT_EQ(hit->gameObject(), &c.collider->gameObject());
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        // The distance is in world units whatever the direction's length: (0, 0, 5) still gives
        // 4.5, not 0.9.
        EXPECT_NEAR(glm::distance(hit->point, c.origin + glm::normalize(c.direction) * c.distance), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::distance(hit->normal, c.normal), 0.0f, 1e-3f);
    }
}

TEST_F(PhysicsTest, CollidersFollowTheirObjects)
{
    BoxCollider& box = MakeBox("box", {0, 0, 5});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}).has_value());

    // Moved, scaled and turned, with no call of its own.
    box.transform().localPosition = {0, 0, 20};
    // The unit box becomes 4 deep around z = 20, so its near face is at 18.
    box.transform().localScale = {1, 1, 4};
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 18.0f, 1e-3f);

    // The scale goes back to 1 before the turn, so the half diagonal below is that of a unit box:
    // 20 - 0.707 is about 19.29.
    box.transform().localScale = Vector3(1.0f);
    box.transform().SetLocalEulerAngles({0, 45, 0});
    hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 20.0f - std::sqrt(0.5f), 1e-3f) << "the box's edge faces the ray";

    // A child collider follows its parent.
    Engine::GameObject& parent = Engine::GameObject::Create("parent");
    box.transform().SetParent(&parent.transform(), false);
    // Set after SetParent, so this position and the rotation below are relative to the parent.
    box.transform().localPosition = {0, 0, 1};
    box.transform().SetLocalEulerAngles({0, 0, 0});
    // The centre is an offset within the box's own object. Parent 30, local position 1 and centre
    // 1 put the middle at z = 32, and the near face half a unit before it.
    box.center = {0, 0, 1};
    parent.transform().localPosition = {0, 0, 30};
    hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 31.5f, 1e-3f);
}

TEST_F(PhysicsTest, SwitchedOffDisabledAndDestroyedCollidersAreNotHit)
{
    BoxCollider& front = MakeBox("front", {0, 0, 5});
    BoxCollider& back = MakeBox("back", {0, 0, 10});
    // The boxes stand in line, so the one behind is hit as soon as the front one drops out. An
    // inactive object and a disabled collider both have that effect at once.
    front.gameObject().SetActive(false);
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider, &back);
    front.gameObject().SetActive(true);
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider, &front);
    front.enabled = false;
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider, &back);

    // The front box is still disabled at this point, so with the back one gone the ray has nothing
    // left to hit.
    back.gameObject().Destroy();
    world.Step(1.0f / 60.0f); // destruction happens at the end of the frame
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}).has_value());

    front.isTrigger = true;
    front.enabled = true;
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider, &front) << "rays see triggers";
}

TEST_F(PhysicsTest, AFreshWorldStartsEmpty)
{
    MakeBox("box", {0, 0, 5});
    {
        // Colliders of a world that is not current take part in no query.
        Engine::World other;
        EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}).has_value());
    }
    // The end of the block made the first world current again, with its box still in it.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}).has_value());
}

TEST_F(PhysicsTest, ScreenRayFromTheCameraFindsTheBoxUnderThePoint)
{
    Engine::GameObject& cameraObject = Engine::GameObject::Create("MainCamera");
    cameraObject.transform().localPosition = {0, 6, -8};
    cameraObject.transform().LookAt({0, 0, 4});
    Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();

    // The boxes stand 2 units to each side of the camera's line of sight, so a mirrored x in
    // either conversion would hit the wrong one.
    BoxCollider& left = MakeBox("left", {-2, 0, 4});
    BoxCollider& right = MakeBox("right", {2, 0, 4});
    for (BoxCollider* box : {&left, &right}) {
        // Projects the middle of the box to a pixel. The ray cast back through that pixel has to
        // meet the same box.
        const Vector3 screen = camera.WorldToScreenPoint(box->transform().position());
        const auto hit = Physics::Raycast(camera.ScreenPointToRay(screen));
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider, box);
    }
    // The centre column keeps the ray in the plane x = 0, while the boxes begin 1.5 units to
    // either side, so it passes between them.
    EXPECT_FALSE(Physics::Raycast(camera.ScreenPointToRay(Engine::Vector2(320, 1100))).has_value());
}

} // namespace
