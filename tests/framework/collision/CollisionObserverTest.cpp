/*
 * Checks that an observer component passes the engine's contact events for its object's collider
 * on to the actions assigned to it. Boxes are moved together and apart between world steps, and
 * each action writes its kind and the other object's name into a list that is compared at the end.
 * The observer finds its collider when it is initialized and watches it until its object is
 * destroyed.
 */
#include "framework/collision/CollisionObserver.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactEvents.h"
#include "tests/support/LogCapture.h"

namespace {

using Client::Framework::Collision::CollisionObserver;
using Engine::Vector3;

// Makes an object at `position` with a box collider on it. The world keeps the object; callers
// only hold the reference.
Engine::BoxCollider& Box(const char* name, const Vector3& position)
{
    Engine::GameObject& object = Engine::GameObject::Create(name);
    object.transform().localPosition = position;
    return object.AddComponent<Engine::BoxCollider>();
}

TEST(CollisionObserverTest, ForwardsEachContactEventToItsAction)
{
    Engine::Log::SetQuiet(true);
    Engine::World world;
    Engine::Lifetime life;
    Engine::BoxCollider& own = Box("own", {0, 0, 0});
    Engine::BoxCollider& wall = Box("wall", {4, 0, 0});
    Engine::BoxCollider& gate = Box("gate", {-4, 0, 0});
    // Contacts with the gate now arrive as trigger events, those with the wall as collision
    // events.
    gate.isTrigger = true;
    auto& observer = own.gameObject().AddComponent<CollisionObserver>();
    std::vector<std::string> heard;
    // Makes an action that records text such as "enter:wall". The inner brackets matter: they join
    // ":" to a string first, since two plain character pointers cannot be added.
    const auto note = [&heard, &life](const char* kind) {
        return CollisionObserver::CollisionAction{
            life, [&heard, kind](const Engine::Collision& c) { heard.push_back(kind + (":" + c.gameObject()->name)); }};
    };
    const auto noteTrigger = [&heard, &life](const char* kind) {
        return CollisionObserver::TriggerAction{life,
            [&heard, kind](Engine::Collider* other) { heard.push_back(kind + (":" + other->gameObject().name)); }};
    };
    observer.onCollisionEnter = note("enter");
    observer.onCollisionStay = note("stay");
    observer.onCollisionExit = note("exit");
    observer.onTriggerEnter = noteTrigger("trigger-enter");
    // Stay and exit of triggers left unassigned: they do nothing.

    world.Step(1.0f / 60.0f); // the first frame starts the observer
    EXPECT_EQ(observer.cachedCollider(), &own);
    EXPECT_TRUE(Engine::ContactEvents::IsWatched(own));
    wall.transform().localPosition = Vector3(0.5f, 0, 0);
    gate.transform().localPosition = Vector3(-0.5f, 0, 0);
    world.Step(1.0f / 60.0f);
    // The first step with the boxes together gives the enter events, this one gives the stay, and
    // the step after they part gives the exit.
    world.Step(1.0f / 60.0f);
    wall.transform().localPosition = Vector3(4, 0, 0);
    gate.transform().localPosition = Vector3(-4, 0, 0);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter:wall", "trigger-enter:gate", "stay:wall", "exit:wall"}));

    own.gameObject().Destroy();
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(Engine::ContactEvents::IsWatched(own));
}

TEST(CollisionObserverTest, AnObjectWithoutAColliderIsReported)
{
    TestSupport::LogCapture log;
    Engine::World world;
    auto& observer = Engine::GameObject::Create("bare").AddComponent<CollisionObserver>();
    // Called directly, so the missing collider is reported without a step of the world.
    observer.Initialize();
    EXPECT_EQ(observer.cachedCollider(), nullptr);
    EXPECT_TRUE(log.Has("CollisionObserver: bare has no collider to observe"));
}

} // namespace
