/*
 * Tests how CollisionCalculater fills a CollisionResult for two circles: whether they meet, where,
 * and how far the first must move to come free. Ordinary overlaps are pushed along the line
 * between the centres, while circles on one centre take their side from the push already in the
 * result. Other shapes never hit. The last test fixes the text a result writes to the log.
 */
#include "framework/collision/CollisionCalculater.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/collision/ColliderCircle.h"
#include "framework/collision/CollisionResult.h"
#include "tests/support/LogCapture.h"

namespace {

using Client::Framework::Collision::ColliderBase;
using Client::Framework::Collision::ColliderCircle;
using Client::Framework::Collision::CollisionCalculater;
using Client::Framework::Collision::CollisionConfig;
using Client::Framework::Collision::CollisionResult;
using Engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

TEST(CollisionCalculaterTest, CirclesMeetUpToTouchingAndArePushedApartAlongTheirCentres)
{
    struct Circle {
        float x, y, radius;
    };
    struct Case {
        const char* what;
        Circle first;
        Circle second;
        bool hit;
        Vector3 contact;
        Vector3 push;
    };
    // The contact is the point on the second circle's rim towards the first centre, and the push
    // moves the first circle away by the overlap. In the diagonal case the centres are 5 apart and
    // the radii reach 6, so the push is 1 long, (-0.6, -0.8), and the contact is (3, 4) - 3 *
    // (0.6, 0.8) = (1.2, 1.6).
    const std::vector<Case> cases{
        {"overlapping along x", {0, 0, 2}, {3, 0, 2}, true, {1, 0, 0}, {-1, 0, 0}},
        {"overlapping along y, first above", {0, 5, 1}, {0, 4, 1}, true, {0, 5, 0}, {0, 1, 0}},
        {"touching exactly: a hit with no push", {0, 0, 1}, {3, 4, 4}, true, {0.6f, 0.8f, 0}, {0, 0, 0}},
        {"a diagonal overlap", {0, 0, 3}, {3, 4, 3}, true, {1.2f, 1.6f, 0}, {-0.6f, -0.8f, 0}},
        {"a hair apart", {0, 0, 1}, {2.0001f, 0, 1}, false, {}, {}},
        {"far apart", {-50, 0, 1}, {50, 0, 1}, false, {}, {}},
        {"a point inside a circle", {1, 1, 0}, {0, 0, 2}, true, {1.41421356f, 1.41421356f, 0},
            {0.41421356f, 0.41421356f, 0}},
    };
    for (const Case& c : cases) {
        CollisionResult result;
        // Starts with the wrong answer, so Calc has to write the flag for a miss as well as for a
        // hit.
        result.isHit = !c.hit;
        const ColliderCircle first(c.first.x, c.first.y, c.first.radius);
        const ColliderCircle second(c.second.x, c.second.y, c.second.radius);
        CollisionCalculater::Calc(result, first, second);
        EXPECT_EQ(result.isHit, c.hit) << c.what;
        // Contact and push are checked for hits only; after a miss no test pins their values.
        if (c.hit) {
            ExpectNear(result.contactPosision, c.contact, std::string(c.what) + ": contact");
            ExpectNear(result.pushVector, c.push, std::string(c.what) + ": push");
        }
    }
}

TEST(CollisionCalculaterTest, CirclesOnOneCentreArePushedByAHundredthOfTheirReachOnTheSideOfTheLastPush)
{
    struct Case {
        float previousPushX;
        float side;
    };
    // Radii 1.5 and 2.5 reach 4: the push is 0.04 up and 0.04 sideways.
    const std::vector<Case> cases{{0.3f, 1.0f}, {0.0f, -1.0f}, {-0.3f, -1.0f}};
    for (const Case& c : cases) {
        ColliderCircle first(7, -3, 1.5f);
        ColliderCircle second(7, -3, 2.5f);
        CollisionResult result;
        // The result is input as well as output here. With no distance between the centres there
        // is no direction to push in, so the sign of the old x picks the side: above zero goes
        // right, zero or less goes left. The two nines must be overwritten, not carried over.
        result.pushVector = Vector3(c.previousPushX, 9, 9);
        CollisionCalculater::Calc(result, first, second);
        EXPECT_TRUE(result.isHit);
        ExpectNear(result.contactPosision, second.position, "the other's centre");
        ExpectNear(result.pushVector, Vector3(0.04f * c.side, 0.04f, 0.0f),
            "previous push x " + std::to_string(c.previousPushX));
    }
}

TEST(CollisionCalculaterTest, OnlyCirclesMeet)
{
    ColliderCircle circle(0, 0, 5);
    ColliderCircle shapeless(0, 0, 5);
    shapeless.shapeType = static_cast<int>(CollisionConfig::ShapeType::None);
    CollisionResult result;
    result.isHit = true;
    CollisionCalculater::Calc(result, circle, shapeless);
    EXPECT_FALSE(result.isHit);
    // Both orders are tried, because either argument may be the one without a usable shape.
    CollisionCalculater::Calc(result, shapeless, circle);
    EXPECT_FALSE(result.isHit);
}

TEST(CollisionResultTest, DebugPrintfLogsBothVectorsWithOneDecimal)
{
    TestSupport::LogCapture log;
    CollisionResult result;
    // 1.26 shows that the text is rounded and not cut off, and -2 that whole numbers keep their
    // decimal.
    result.contactPosision = Vector3(1.26f, -2, 0);
    result.pushVector = Vector3(0, 0.5f, 3);
    result.DebugPrintf();
    EXPECT_TRUE(log.Has("contactPos:(1.3, -2.0, 0.0) PushVec:(0.0, 0.5, 3.0)"))
        << ::testing::PrintToString(log.Texts());
}

} // namespace
