/*
 * Checks how local pose, parent links and world pose stay in step. Each test builds one or more
 * objects in its own world, changes local values or parents, and compares what the transforms
 * report with results worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using Engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, ReparentKeepsOrResetsTheWorldPose)
{
    Engine::World world;
    auto& parent = Engine::GameObject::Create("parent");
    parent.transform().localPosition = Vector3(10, 0, 0);
    parent.transform().localScale = Vector3(2.0f);
    auto& child = Engine::GameObject::Create("child");
    child.transform().localPosition = Vector3(12, 0, 0);
    // Keeping the world pose means solving for local values: (12 - 10) / 2 = 1 for x, and a local
    // scale of 0.5 to cancel the parent's 2.
    child.transform().SetParent(&parent.transform(), true);
    ExpectNear(child.transform().position(), Vector3(12, 0, 0));
    ExpectNear(child.transform().localPosition, Vector3(1, 0, 0));
    ExpectNear(child.transform().lossyScale(), Vector3(1.0f));

    auto& other = Engine::GameObject::Create("other");
    other.transform().localPosition = Vector3(1, 1, 1);
    // Here the local values stay and the world pose moves: 10 + 1 * 2 = 12 for x, 1 * 2 = 2 for y
    // and z.
    other.transform().SetParent(&parent.transform(), false);
    ExpectNear(other.transform().position(), Vector3(12, 2, 2));
    EXPECT_EQ(parent.transform().Find("other"), &other.transform());
}

// World values are remembered between reads; every way the chain above can
// change after a read must show in the next one.
TEST(Transform, WorldValuesFollowEveryChangeAfterARead)
{
    Engine::World world;
    auto& root = Engine::GameObject::Create("root");
    auto& middle = Engine::GameObject::Create("middle", &root.transform());
    auto& leaf = Engine::GameObject::Create("leaf", &middle.transform());
    leaf.transform().localPosition = Vector3(1, 0, 0);
    ExpectNear(leaf.transform().position(), Vector3(1, 0, 0));

    root.transform().localPosition = Vector3(0, 0, 5);
    ExpectNear(leaf.transform().position(), Vector3(1, 0, 5));
    middle.transform().localScale = Vector3(3.0f);
    ExpectNear(leaf.transform().TransformPoint(Vector3(0)), Vector3(3, 0, 5));
    root.transform().SetLocalEulerAngles(Vector3(0, 90, 0));
    // A 90 degree yaw turns +x into -z: the scaled offset (3, 0, 0) becomes (0, 0, -3), and the
    // root's z of 5 leaves 2.
    ExpectNear(leaf.transform().position(), Vector3(0, 0, 2));
    // Writes a single coordinate with no setter call, which must be noticed as well: 2 * 3 = 6,
    // and 5 - 6 = -1.
    leaf.transform().localPosition.x = 2.0f;
    ExpectNear(leaf.transform().position(), Vector3(0, 0, -1));

    // A new parent, then a parent that goes away: the chain is a different one.
    auto& other = Engine::GameObject::Create("other");
    other.transform().localPosition = Vector3(0, 7, 0);
    leaf.transform().SetParent(&other.transform(), false);
    ExpectNear(leaf.transform().position(), Vector3(2, 7, 0));
    other.Destroy();
    // Detached before the step, because the end of the frame destroys `other` together with its
    // children.
    leaf.transform().SetParent(nullptr, false);
    world.Step(0.0f);
    ExpectNear(leaf.transform().position(), Vector3(2, 0, 0));
}

TEST(Transform, CannotBecomeItsOwnAncestor)
{
    Engine::World world;
    auto& a = Engine::GameObject::Create("a");
    auto& b = Engine::GameObject::Create("b", &a.transform());
    // The request would close a loop, which a walk up the parents would never leave; it is refused
    // and both links stay as they were.
    a.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(b.transform().parent(), &a.transform());
}

TEST(Transform, LookAtPointsForwardAtTheTarget)
{
    Engine::World world;
    auto& eye = Engine::GameObject::Create("eye");
    eye.transform().localPosition = Vector3(0, 5, -10);
    eye.transform().LookAt(Vector3(0, 0, 0));
    ExpectNear(eye.transform().forward(), glm::normalize(Vector3(0, -5, 10)));
    EXPECT_GT(eye.transform().up().y, 0.0f);
}

TEST(Transform, EulerAnglesRoundTrip)
{
    Engine::World world;
    auto& object = Engine::GameObject::Create("o");
    object.transform().SetLocalEulerAngles(Vector3(30, 45, 10));
    ExpectNear(object.transform().localEulerAngles(), Vector3(30, 45, 10));
}

} // namespace
