/*
 * Tests point and ray queries against 2D boxes and circles whose transforms are moved, turned and
 * scaled. Colliders come from Make and take part in queries without a world step. Tables of cases
 * give the expected collider, or null for a miss, and the ray cases add distance and normal. Only
 * removal by Destroy needs a step before the queries are checked.
 */
#include "engine/physics/Physics2D.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

namespace {

using Engine::Physics2D;
using Engine::Vector2;
using Engine::Vector3;

class Physics2DTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetQuiet(true); }

    // The caller names the shape, as in Make<Engine::CircleCollider2D>. Size, radius and offset
    // are left for the test to set.
    template <typename T> T& Make(const char* name, const Vector3& position)
    {
        Engine::GameObject& object = Engine::GameObject::Create(name);
        object.transform().localPosition = position;
        return object.AddComponent<T>();
    }

    Engine::World world;
};

TEST_F(Physics2DTest, OverlapPointFollowsPlacementOfEachShape)
{
    auto& box = Make<Engine::BoxCollider2D>("box", {0, 0, 3}); // z does not matter
    box.size = {2, 1};
    box.transform().SetLocalEulerAngles({0, 0, 90}); // now 1 wide, 2 high
    auto& circle = Make<Engine::CircleCollider2D>("circle", {10, 0, 0});
    circle.radius = 1.0f;
    circle.offset = {1, 0};
    circle.transform().localScale = {2, 0.5f, 1}; // the larger scale wins: radius 2, centre at 12

    struct Case {
        Vector2 point;
        Engine::Collider2D* expected;
    };
    // The points sit just inside and just outside each outline. The turned box reaches 0.5 in x
    // and 1 in y. The circle spans 10 to 14 in x, and (12, 1.9) would miss if its height followed
    // the y scale of 0.5.
    const Case cases[] = {
        {{0, 0.95f}, &box},
        {{0.45f, 0}, &box},
        {{0.6f, 0}, nullptr},
        {{0, 1.1f}, nullptr},
        {{12, 1.9f}, &circle},
        {{13.9f, 0}, &circle},
        {{9.9f, 0}, nullptr},
        {{12, 2.1f}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(Physics2D::OverlapPoint(c.point), c.expected);
    }
    // One shape is taken out through its object and the other through its own enabled flag. Both
    // must vanish from the very next query, with no step between.
    box.gameObject().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    circle.enabled = false;
    EXPECT_EQ(Physics2D::OverlapPoint({12, 0}), nullptr);
}

TEST_F(Physics2DTest, RaycastFindsTheNearestShape)
{
    // With its size of 4 by 2 the box spans x = -2 to 2 and y = -6 to -4. The circle above it has
    // its top at y = -1.5, so it shields the box from a ray straight down at x = 0 but not at x =
    // 1.
    auto& low = Make<Engine::BoxCollider2D>("low", {0, -5, 0});
    low.size = {4, 2};
    auto& high = Make<Engine::CircleCollider2D>("high", {0, -2, 0});
    high.radius = 0.5f;
    auto& tilted = Make<Engine::BoxCollider2D>("tilted", {5, 0, 0});
    tilted.transform().SetLocalEulerAngles({0, 0, 45});

    struct Case {
        Vector2 origin;
        Vector2 direction;
        float distance;
        Engine::Collider2D* expected;
        float hitDistance;
        Vector2 normal;
    };
    // About 0.707, used in two ways: half the diagonal of the unit box turned by 45 degrees, and
    // each component of its slanted face's normal. A ray at y = 0.1 meets that face at x = 5 -
    // 0.707 + 0.1, about 4.39.
    const float diagonal = std::sqrt(0.5f);
    const Case cases[] = {
        {{0, 0}, {0, -1}, Physics2D::Infinity, &high, 1.5f, {0, 1}},
        {{1, 0}, {0, -1}, Physics2D::Infinity, &low, 4.0f, {0, 1}}, // beside the circle
        {{0, -5}, {0, -1}, Physics2D::Infinity, &low, 0.0f, {0, 1}}, // starts inside
        {{0, 0}, {0, -1}, 1.0f, nullptr, 0, {}},
        {{0, 0}, {0, 1}, Physics2D::Infinity, nullptr, 0, {}},
        {{0, 0.1f}, {1, 0}, Physics2D::Infinity, &tilted, 5.0f - diagonal + 0.1f, {-diagonal, diagonal}},
        {{0, -8}, {0, 2}, Physics2D::Infinity, &low, 2.0f, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.origin.x << "," << c.origin.y << " -> " << c.direction.x << "," << c.direction.y);
        const auto hit = Physics2D::Raycast(c.origin, c.direction, c.distance);
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value());
            // A miss leaves the optional empty, so the checks below must not be reached.
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider, c.expected);
        EXPECT_NEAR(hit->distance, c.hitDistance, 1e-4f);
        // The direction is normalised because one case passes (0, 2): the distance counts world
        // units, 2 from y = -8 to the face at -6, not multiples of the direction.
        EXPECT_NEAR(glm::distance(hit->point, c.origin + glm::normalize(c.direction) * c.hitDistance), 0.0f, 1e-4f);
        // A ray that starts inside a shape hits it at distance 0, and the normal is not compared
        // for that case.
        if (c.hitDistance > 0.0f) {
            EXPECT_NEAR(glm::distance(hit->normal, c.normal), 0.0f, 1e-4f);
        }
    }
}

TEST_F(Physics2DTest, DestroyedCollidersLeaveTheQueries)
{
    auto& box = Make<Engine::BoxCollider2D>("box", {0, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &box);
    box.gameObject().Destroy();
    // Destroy only marks the object. The step carries the removal out, so it has to come before
    // the queries.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // Were the box still there, this ray would meet its top face at y = 0.5 after 1.5 units.
    EXPECT_FALSE(Physics2D::Raycast({0, 2}, {0, -1}).has_value());
}

} // namespace
