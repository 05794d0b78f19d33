/*
 * Steps a world frame by frame and compares the contact events that receivers hear with the exact
 * list expected for each frame. A Recorder sits on the watched collider's object and turns each
 * callback into a short string. Tests move, switch off or destroy colliders between steps, then
 * read the strings through Frame. A collider reports only after ContactEvents::Watch, and the
 * watch list goes with the current world.
 */
#include "engine/physics/ContactEvents.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/IContactReceiver.h"

namespace {

using Engine::BoxCollider;
using Engine::Collider;
using Engine::Collision;
using Engine::ContactEvents;
using Engine::Vector3;

/// Notes every event as "kind:other" (other "-" when it is gone).
class Recorder final : public Engine::Component, public Engine::IContactReceiver {
public:
    void OnCollisionEnter(const Collision& c) override { _Note("enter", c); }
    void OnCollisionStay(const Collision& c) override { _Note("stay", c); }
    void OnCollisionExit(const Collision& c) override { _Note("exit", c); }
    void OnTriggerEnter(Collider* other) override { _Note("trigger-enter", other); }
    void OnTriggerStay(Collider* other) override { _Note("trigger-stay", other); }
    void OnTriggerExit(Collider* other) override { _Note("trigger-exit", other); }

    std::vector<std::string> events;
    // Keeps the latest collision only. Trigger callbacks carry no Collision and leave it as it
    // was.
    Collision last;

private:
    void _Note(const char* kind, const Collision& c)
    {
        last = c;
        // Get() gives null once the collider is gone, which the overload below writes as "-". An
        // exit can therefore be noted even when there is nobody left to name.
        _Note(kind, c.collider.Get());
    }
    void _Note(const char* kind, Collider* other)
    {
        events.push_back(std::string(kind) + ":" + (other ? other->gameObject().name : "-"));
    }
};

class ContactEventsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetQuiet(true); }

    // The default box has edges of length 1, so two of them on one axis overlap when their centres
    // are less than 1 apart.
    BoxCollider& Box(const char* name, const Vector3& position)
    {
        Engine::GameObject& object = Engine::GameObject::Create(name);
        object.transform().localPosition = position;
        return object.AddComponent<BoxCollider>();
    }

    /// One frame; returns what the recorder heard in it.
    std::vector<std::string> Frame(Recorder& recorder)
    {
        // Cleared before the step, so the returned list holds this frame's events alone. Other
        // recorders keep what they heard earlier.
        recorder.events.clear();
        world.Step(1.0f / 60.0f);
        return recorder.events;
    }

    using Events = std::vector<std::string>;
    Engine::World world;
};

TEST_F(ContactEventsTest, AContactEntersStaysAndExitsFrameByFrame)
{
    BoxCollider& watched = Box("watched", {0, 0, 0});
    BoxCollider& other = Box("other", {5, 0, 0});
    auto& recorder = watched.gameObject().AddComponent<Recorder>();
    ContactEvents::Watch(watched);
    // The second call must not add a second entry, or each event would be heard twice.
    ContactEvents::Watch(watched);
    EXPECT_TRUE(ContactEvents::IsWatched(watched));
    EXPECT_FALSE(ContactEvents::IsWatched(other));

    EXPECT_EQ(Frame(recorder), Events{});
    // The watched box spans -0.5 to 0.5 in x and the other now 0.25 to 1.25. The overlap is 0.25
    // deep, and the other's near face is at x = 0.25.
    other.transform().localPosition = Vector3(0.75f, 0, 0);
    EXPECT_EQ(Frame(recorder), Events{"enter:other"}) << "watched twice is heard once";
    EXPECT_NEAR(recorder.last.depth, 0.25f, 1e-3f);
    EXPECT_NEAR(recorder.last.normal.x, -1.0f, 1e-3f) << "from the other towards the watched collider";
    EXPECT_NEAR(recorder.last.point.x, 0.25f, 1e-3f) << "on the other collider";
    EXPECT_EQ(recorder.last.gameObject(), &other.gameObject());
    EXPECT_EQ(Frame(recorder), Events{"stay:other"});
    // Nothing moved, yet stay comes again: it is sent on each frame the contact lasts.
    EXPECT_EQ(Frame(recorder), Events{"stay:other"});
    // The gap is now 2 units. The exit is heard once, and the frame after it is silent.
    other.transform().localPosition = Vector3(3, 0, 0);
    EXPECT_EQ(Frame(recorder), Events{"exit:other"});
    EXPECT_EQ(Frame(recorder), Events{});

    ContactEvents::Unwatch(watched);
    // Full overlap, so only the missing watch can explain the silence.
    other.transform().localPosition = Vector3(0, 0, 0);
    EXPECT_EQ(Frame(recorder), Events{}) << "an unwatched collider reports nothing";
}

TEST_F(ContactEventsTest, TriggersAndEndingsOfEveryKindAreReported)
{
    // Three neighbours overlap the watched box by half a unit each. They also touch one another,
    // but only the watched box has a watch and a recorder.
    BoxCollider& watched = Box("watched", {0, 0, 0});
    BoxCollider& trigger = Box("trigger", {0.5f, 0, 0});
    trigger.isTrigger = true;
    BoxCollider& doomed = Box("doomed", {-0.5f, 0, 0});
    BoxCollider& hidden = Box("hidden", {0, 0.5f, 0});
    auto& recorder = watched.gameObject().AddComponent<Recorder>();
    ContactEvents::Watch(watched);

    Events first = Frame(recorder);
    // The order of enters within one frame is left open here, so the list is sorted before it is
    // compared.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (Events{"enter:doomed", "enter:hidden", "trigger-enter:trigger"}));

    // Marked between frames, the doomed collider leaves the physics world at
    // once and is still there to be named. (Destroyed inside a frame, it is
    // gone by the next pass and its exit names nobody: see below.)
    doomed.gameObject().Destroy();
    // Switched off but not destroyed, so its exit can still give the name.
    hidden.gameObject().SetActive(false);
    EXPECT_EQ(Frame(recorder), (Events{"exit:doomed", "exit:hidden", "trigger-stay:trigger"})) << "exits come first";
    EXPECT_EQ(Frame(recorder), (Events{"trigger-stay:trigger"}));

    watched.gameObject().SetActive(false);
    EXPECT_EQ(Frame(recorder), (Events{"trigger-exit:trigger"})) << "switched off, its contacts end";
    // Watch is not called again: the watch outlives the switch-off, and the contact starts over
    // with an enter although nothing moved.
    watched.gameObject().SetActive(true);
    EXPECT_EQ(Frame(recorder), (Events{"trigger-enter:trigger"}));
}

TEST_F(ContactEventsTest, ReceiversMayDestroyAndUnwatchWhileTheyHear)
{
    BoxCollider& watched = Box("watched", {0, 0, 0});
    BoxCollider& second = Box("second", {10, 0, 0});
    BoxCollider& shared = Box("shared", {5, 0, 0});
    // Scaled to 12 units, the shared box spans x = -1 to 11 and so touches the watched box at 0
    // and the second one at 10.
    shared.transform().localScale = Vector3(12, 1, 1);
    auto& first = watched.gameObject().AddComponent<Recorder>();
    auto& other = second.gameObject().AddComponent<Recorder>();

    // The first receiver to hear ends the other watch and destroys what
    // both touch.
    struct Saboteur final : Engine::Component, Engine::IContactReceiver {
        // Both pointers have to be set before the step, since the callback dereferences them
        // without a check.
        Collider* victim = nullptr;
        Collider* target = nullptr;
        void OnCollisionEnter(const Collision&) override
        {
            ContactEvents::Unwatch(*victim);
            target->gameObject().Destroy();
        }
    };
    auto& saboteur = watched.gameObject().AddComponent<Saboteur>();
    saboteur.victim = &second;
    saboteur.target = &shared;
    // Both watches stand when the step begins, so the second one is ended only from inside the
    // first one's callback.
    ContactEvents::Watch(watched);
    ContactEvents::Watch(second);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(first.events, Events{"enter:shared"});
    EXPECT_EQ(other.events, Events{"enter:shared"}) << "worked out before anyone heard: this frame still reports";
    EXPECT_FALSE(ContactEvents::IsWatched(second));
    // The shared box was destroyed during the previous step and is gone by this pass, hence "-"
    // for its name.
    EXPECT_EQ(Frame(first), Events{"exit:-"});
    // Frame cleared only the first recorder, so this list still holds the earlier enter. An exit
    // would show up as a second entry.
    EXPECT_EQ(other.events, Events{"enter:shared"}) << "unwatched: no exit either";
}

TEST_F(ContactEventsTest, TheWatchListBelongsToItsWorld)
{
    BoxCollider& watched = Box("watched", {0, 0, 0});
    ContactEvents::Watch(watched);
    {
        // A new world becomes the current one for as long as it lives, and its list starts empty.
        Engine::World fresh;
        EXPECT_FALSE(ContactEvents::IsWatched(watched));
        fresh.Step(1.0f / 60.0f);
    }
    // With the inner world gone, the outer one is current again and its watch list is untouched,
    // even by the step made in between.
    EXPECT_TRUE(ContactEvents::IsWatched(watched));
}

} // namespace
