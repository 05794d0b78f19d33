#include "engine/core/World.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"

namespace {

using Engine::GameObject;
using Engine::World;

/// Records the hooks it receives into a shared journal.
class Recorder final : public Engine::Component {
public:
    explicit Recorder(std::vector<std::string>* journalOut, std::string tagText)
        : journal(journalOut)
        , tag(std::move(tagText))
    {
    }
    void Awake() override { journal->push_back(tag + ".Awake"); }
    void Start() override { journal->push_back(tag + ".Start"); }
    void Update() override { journal->push_back(tag + ".Update"); }
    void LateUpdate() override { journal->push_back(tag + ".LateUpdate"); }
    void OnDestroy() override { journal->push_back(tag + ".OnDestroy"); }

private:
    std::vector<std::string>* journal;
    std::string tag;
};

TEST(World, HooksRunInFrameOrderAndStartOnlyOnce)
{
    std::vector<std::string> journal; // outlives the world, whose teardown still reports
    World world;
    GameObject::Create("a").AddComponent<Recorder>(&journal, "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake"}));
    world.StepFrames(2);
    EXPECT_EQ(journal,
        (std::vector<std::string>{"a.Awake", "a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(World, SwitchedOffObjectsAndDisabledComponentsGetNoHooks)
{
    std::vector<std::string> journal; // outlives the world, whose teardown still reports
    World world;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    auto& recorder = child.AddComponent<Recorder>(&journal, "c");
    journal.clear();
    parent.SetActive(false);
    world.Step(0.016f);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    recorder.enabled = false;
    world.Step(0.016f);
    EXPECT_TRUE(journal.empty());
}

// The answer is remembered between switches; a switch anywhere above and a
// move under another parent must both show at once.
TEST(World, ActiveInHierarchyFollowsSwitchesAndReparenting)
{
    World world;
    GameObject& off = GameObject::Create("off");
    GameObject& on = GameObject::Create("on");
    GameObject& middle = GameObject::Create("middle", &on.transform());
    GameObject& leaf = GameObject::Create("leaf", &middle.transform());
    off.SetActive(false);
    EXPECT_TRUE(leaf.activeInHierarchy());
    on.SetActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    on.SetActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());
    middle.transform().SetParent(&off.transform());
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_FALSE(middle.activeInHierarchy());
    leaf.transform().SetParent(&on.transform());
    EXPECT_TRUE(leaf.activeInHierarchy());
    EXPECT_FALSE(GameObject::Create("late", &middle.transform()).activeInHierarchy());
}

/// Uses no per-frame hook at all: only its start is recorded.
class StartOnly final : public Engine::Component {
public:
    explicit StartOnly(int* startsOut)
        : starts(startsOut)
    {
    }
    void Start() override { ++*starts; }

private:
    int* starts;
};

// Passes skip what a class leaves alone; a start, and components added to an
// object that was being skipped, must still get their hooks.
TEST(World, HooksAClassLeavesAloneAreSkippedWithoutLosingStartsOrNewComponents)
{
    std::vector<std::string> journal;
    World world;
    GameObject& object = GameObject::Create("object");
    int starts = 0;
    object.AddComponent<StartOnly>(&starts);
    world.StepFrames(3);
    EXPECT_EQ(starts, 1);
    auto& first = object.AddComponent<StartOnly>(&starts);
    world.Step(0.016f);
    EXPECT_EQ(starts, 2);
    EXPECT_FALSE(first.UsesHook(Engine::Component::Hook::Update));

    object.AddComponent<Recorder>(&journal, "r");
    world.Step(0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.Start", "r.Update", "r.LateUpdate"}));
}

struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};

/// A component seen through an interface that sits at another offset.
class TaggedPart final : public Engine::Component, public Tagged { };

// Answers are kept between lookups; adding or dropping a component must
// change the next answer, including a kept "none".
TEST(World, GetComponentAnswersFollowTheComponentList)
{
    World world;
    GameObject& object = GameObject::Create("object");
    EXPECT_EQ(object.GetComponent<TaggedPart>(), nullptr);
    EXPECT_EQ(object.GetComponent<Tagged>(), nullptr);

    auto& part = object.AddComponent<TaggedPart>();
    EXPECT_EQ(object.GetComponent<TaggedPart>(), &part);
    Tagged* asInterface = object.GetComponent<Tagged>();
    ASSERT_EQ(asInterface, static_cast<Tagged*>(&part));
    EXPECT_EQ(asInterface->tag, 7);

    GameObject::DestroyComponent(part);
    EXPECT_EQ(object.GetComponent<TaggedPart>(), nullptr) << "gone as soon as its removal is asked";
    auto& second = object.AddComponent<TaggedPart>();
    EXPECT_EQ(object.GetComponent<Tagged>(), static_cast<Tagged*>(&second));
    world.Step(0.0f);
    EXPECT_EQ(object.GetComponent<TaggedPart>(), &second);
    EXPECT_EQ(object.allComponents().size(), 1u);
}

TEST(World, DestructionWaitsForTheEndOfTheFrameAndTakesChildren)
{
    std::vector<std::string> journal; // outlives the world, whose teardown still reports
    World world;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    child.AddComponent<Recorder>(&journal, "child");
    Engine::Ref<GameObject> parentRef(&parent);
    Engine::Ref<GameObject> childRef(&child);

    parent.Destroy();
    EXPECT_TRUE(parentRef) << "still alive until the end of the frame";
    world.Step(0.016f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(journal.back(), "child.OnDestroy");
    EXPECT_EQ(world.Find("child"), nullptr);
}

TEST(World, SceneLoadKeepsPersistentObjectsOnly)
{
    Engine::SceneRegistry::Register("WorldTestSceneA", [] { GameObject::Create("fromA"); });
    Engine::SceneRegistry::Register("WorldTestSceneB", [] { GameObject::Create("fromB"); });
    World world;
    ASSERT_TRUE(world.LoadSceneImmediately("WorldTestSceneA"));
    GameObject& keeper = GameObject::Create("keeper");
    GameObject& keeperChild = GameObject::Create("keeperChild", &keeper.transform());
    keeperChild.DontDestroyOnLoad(); // keeps its root, and so itself
    ASSERT_TRUE(world.LoadScene("WorldTestSceneB"));
    EXPECT_NE(world.Find("fromA"), nullptr) << "the load happens at the end of the frame";
    world.Step(0.016f);
    EXPECT_EQ(world.Find("fromA"), nullptr);
    EXPECT_NE(world.Find("fromB"), nullptr);
    EXPECT_NE(world.Find("keeper"), nullptr);
    EXPECT_NE(world.Find("keeperChild"), nullptr);
    EXPECT_EQ(world.activeSceneName(), "WorldTestSceneB");
    EXPECT_FALSE(world.LoadScene("NoSuchScene"));
}

TEST(World, ClockScalesGameTimeButNotRealTime)
{
    World world;
    Engine::Time::SetTimeScale(0.5f);
    world.StepFrames(10, 0.1f);
    EXPECT_NEAR(Engine::Time::time(), 0.5f, 1e-5f);
    EXPECT_NEAR(Engine::Time::unscaledTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(Engine::Time::deltaTime(), 0.05f, 1e-6f);
    EXPECT_EQ(Engine::Time::frameCount(), 10);
}

TEST(World, FindObjectOfTypeSkipsSwitchedOffObjects)
{
    std::vector<std::string> journal; // outlives the world, whose teardown still reports
    World world;
    GameObject& off = GameObject::Create("off");
    off.AddComponent<Recorder>(&journal, "off");
    off.SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
    GameObject& on = GameObject::Create("on");
    auto& found = on.AddComponent<Recorder>(&journal, "on");
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), &found);
}

TEST(World, FreshWorldStartsEmpty)
{
    {
        World first;
        GameObject::Create("leftover");
    }
    World second;
    EXPECT_TRUE(second.Objects().empty());
    EXPECT_EQ(Engine::Time::frameCount(), 0);
}

} // namespace

namespace {

/// A base behaviour whose own per-frame step counts frames.
class CountingBase : public Engine::Component {
public:
    void Update() override { ++baseUpdates; }
    int baseUpdates = 0;
};

/// Adds to the base's step and calls it, as derived behaviours do.
class CallsItsBase final : public CountingBase {
public:
    void Update() override
    {
        CountingBase::Update();
        ++ownUpdates;
    }
    int ownUpdates = 0;
};

/// Declares no hook of its own, but inherits one that counts.
class InheritsTheStep final : public CountingBase { };

/// Something a game keeps per world instead of in a static.
struct RunOptions {
    int stage = 1;
    std::vector<std::string> notes;
};

} // namespace

// A derived step that calls its base's step, and a class that only inherits
// a step, both run every frame: the passes decide which hooks a class uses
// from its declarations, not from a call to a base version.
TEST(World, AStepDeclaredAnywhereBelowTheComponentRunsEveryFrame)
{
    World world;
    GameObject& object = GameObject::Create("object");
    auto& derived = object.AddComponent<CallsItsBase>();
    auto& inherited = object.AddComponent<InheritsTheStep>();
    world.StepFrames(10);
    EXPECT_EQ(derived.ownUpdates, 10);
    EXPECT_EQ(derived.baseUpdates, 10);
    EXPECT_EQ(inherited.baseUpdates, 10);
    EXPECT_TRUE(derived.UsesHook(Engine::Component::Hook::Update));
    EXPECT_FALSE(derived.UsesHook(Engine::Component::Hook::LateUpdate));
    static_assert(Engine::Component::HooksDeclaredBy<Engine::Component>() == 0);
}

// Worlds end in any order; the current one is always the newest still alive,
// so a fixture that replaces its world in place ends up with the new one.
TEST(World, TheCurrentWorldIsTheNewestAliveWhateverOrderWorldsEnd)
{
    auto world = std::make_unique<World>();
    World* first = world.get();
    EXPECT_EQ(&World::Current(), first);
    world = std::make_unique<World>(); // the new one is made before the old one goes
    EXPECT_NE(world.get(), first);
    EXPECT_EQ(&World::Current(), world.get());

    {
        World inner;
        EXPECT_EQ(&World::Current(), &inner);
    }
    EXPECT_EQ(&World::Current(), world.get());
    world.reset();
    EXPECT_FALSE(World::HasCurrent());
}

// An object going away with its world reaches its own world, even when a
// newer world is current.
TEST(World, AnOlderWorldIsCurrentWhileItsObjectsGo)
{
    class SeesItsWorld final : public Engine::Component {
    public:
        explicit SeesItsWorld(bool* sawOwn)
            : sawOwnWorld(sawOwn)
        {
        }
        void OnDestroy() override { *sawOwnWorld = &World::Current() == &gameObject().world(); }

    private:
        bool* sawOwnWorld;
    };
    bool sawOwn = false;
    auto older = std::make_unique<World>();
    GameObject::Create("keeper").AddComponent<SeesItsWorld>(&sawOwn);
    World newer;
    older.reset();
    EXPECT_TRUE(sawOwn);
    EXPECT_EQ(&World::Current(), &newer);
}

// State made on first use belongs to its world: the same object for the
// world's life, and a fresh one in a fresh world.
TEST(World, StateIsOnePerWorldAndFreshInAFreshWorld)
{
    {
        World world;
        EXPECT_EQ(world.FindState<RunOptions>(), nullptr);
        RunOptions& options = world.State<RunOptions>();
        options.stage = 42;
        options.notes.emplace_back("kept");
        EXPECT_EQ(&world.State<RunOptions>(), &options);
        EXPECT_EQ(world.FindState<RunOptions>(), &options);
    }
    World fresh;
    EXPECT_EQ(fresh.State<RunOptions>().stage, 1);
    EXPECT_TRUE(fresh.State<RunOptions>().notes.empty());
}
