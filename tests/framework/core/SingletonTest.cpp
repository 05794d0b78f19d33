/*
 * Checks how long three kinds of singleton live: one that outlasts scene loads, one that ends with
 * its scene, and a plain object held per world. Small classes defined here are fetched through
 * Instance(), and scene loads or new worlds are put between the accesses. Comparing addresses,
 * stored values and log lines then shows whether an instance was kept, adopted or made anew.
 */
#include "framework/core/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/SceneRegistry.h"
#include "engine/core/World.h"
#include "framework/core/GameSingleton.h"
#include "framework/core/SceneSingleton.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::GameObject;
using Engine::World;

class ProcessService final : public Client::Framework::GameSingleton<ProcessService> { };

class SceneService final : public Client::Framework::SceneSingleton<SceneService> {
public:
    // Still runs the base class's step, then counts, so that tests can tell a repeated
    // initialization from a single one.
    void Initialize() override
    {
        SceneSingleton::Initialize();
        initializeCount += 1;
    }
    int initializeCount = 0;
};

struct Plain {
    int value = 0;
};

class Singletons : public ::testing::Test {
protected:
    // Gives each test an active scene to start from. Loading the same name again later still
    // replaces it, which is what ends a scene singleton.
    void SetUp() override
    {
        Engine::SceneRegistry::Register("SingletonTestEmpty", [] {});
        world.LoadSceneImmediately("SingletonTestEmpty");
    }
    // Declared before the world, so it is capturing while the world is built and until after it
    // has been torn down.
    TestSupport::LogCapture log;
    World world;
};

TEST_F(Singletons, GameSingletonIsCreatedOnceNamedAfterItsClassAndSurvivesSceneLoads)
{
    ProcessService& first = ProcessService::Instance();
    EXPECT_TRUE(log.Has("create SingletonBehaviour<ProcessService>"));
    EXPECT_TRUE(log.Has("ProcessServiceis nothing"));
    EXPECT_EQ(first.gameObject().name, "ProcessService");
    EXPECT_FALSE(log.Has("ProcessService is Initialized")) << "Instance never initializes";
    EXPECT_EQ(&ProcessService::Instance(), &first);
    EXPECT_EQ(log.Count("create SingletonBehaviour<ProcessService>"), 1);

    world.LoadScene("SingletonTestEmpty");
    // The requested scene load is carried out during this step, so the instance is compared on the
    // far side of it.
    world.Step(0.016f);
    EXPECT_EQ(&ProcessService::Instance(), &first);
}

TEST_F(Singletons, GameSingletonAdoptsAnExistingComponent)
{
    auto& placed = GameObject::Create("Placed").AddComponent<ProcessService>();
    EXPECT_EQ(&ProcessService::Instance(), &placed);
    EXPECT_FALSE(log.Has("ProcessServiceis nothing"));
    // Fetching the adopted component also makes its object persistent, although it was created as
    // an ordinary one.
    EXPECT_TRUE(placed.gameObject().persistent());
}

TEST_F(Singletons, SceneSingletonIsInitializedOncePerScene)
{
    SceneService& first = SceneService::Instance();
    EXPECT_EQ(first.gameObject().name, "SceneService");
    EXPECT_EQ(SceneService::Instance().initializeCount, 1);
    EXPECT_EQ(&SceneService::Instance(), &first);
    EXPECT_EQ(first.initializeCount, 1) << "a second access neither creates nor initializes";

    world.LoadScene("SingletonTestEmpty");
    world.Step(0.016f);
    EXPECT_FALSE(SceneService::HasInstance()) << "it vanished with its scene";
    SceneService& next = SceneService::Instance();
    EXPECT_EQ(next.initializeCount, 1);
    // One line for each of the two scenes; the repeated accesses in between added none.
    EXPECT_EQ(log.Count("SceneService is Initialized"), 2);
}

TEST(PlainSingleton, LivesAsLongAsItsWorldAndAnotherWorldHasItsOwn)
{
    using PlainSingleton = Client::Framework::Singleton<Plain>;
    World world;
    PlainSingleton::Instance().value = 7;
    EXPECT_EQ(PlainSingleton::Instance().value, 7);
    {
        // While this world exists it is the current one, so Instance() finds nothing stored and
        // makes a new Plain with value 0. When the block ends, the outer world is current again.
        World replacement;
        EXPECT_EQ(PlainSingleton::Instance().value, 0) << "a fresh world is a fresh game";
        PlainSingleton::Instance().value = 9;
    }
    EXPECT_EQ(PlainSingleton::Instance().value, 7) << "the older world kept its own";
}

TEST(FreshWorld, GivesFreshSingletons)
{
    {
        World world;
        ProcessService::Instance();
        // HasInstance only asks and does not create, so the check after the block cannot bring an
        // instance into being.
        EXPECT_TRUE(ProcessService::HasInstance());
    }
    World world;
    EXPECT_FALSE(ProcessService::HasInstance()) << "the cached instance died with its world";
}

} // namespace
