#include "framework/core/resources/ObjectPool.h"

#include <string>

#include <gtest/gtest.h>

#include "ResourceTestSupport.h"
#include "engine/core/SceneRegistry.h"
#include "engine/resources/Resources.h"
#include "framework/core/SystemBehaviour.h"
#include "framework/core/resources/ObjectGenerater.h"
#include "framework/core/resources/ResourceManager.h"

namespace {

using Client::Framework::ObjectGenerater;
using Client::Framework::ObjectPool;
using Client::Framework::ResourceManager;
using Engine::GameObject;

class Marker final : public Client::Framework::SystemBehaviour { };

class ObjectPoolTest : public ResourceTest::WorldWithResources {
protected:
    ObjectPoolTest()
    {
        cube
            = Engine::Resources::RegisterTemplate("Prefabs/PoolCube", [this](Engine::Transform* parent) -> GameObject& {
                  ++built;
                  GameObject& object = GameObject::Create("PoolCube", parent);
                  object.transform().localPosition = {5, 5, 5}; // where the author left it
                  object.AddComponent<Marker>();
                  return object;
              });
        ResourceManager::Instance().LoadTemplates({"Prefabs/PoolCube"});
        Frame();
    }

    ObjectPool& pool() { return ObjectPool::Instance(); }

    const Engine::Template* cube = nullptr;
    int built = 0;
};

TEST_F(ObjectPoolTest, NewCopiesStartAtTheOriginUnderThePool)
{
    GameObject* first = pool().CreateObject("Prefabs/PoolCube");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().parent(), &pool().transform());
    EXPECT_EQ(first->transform().position(), Engine::Vector3(0.0f));
    EXPECT_TRUE(first->activeSelf());
    // An instance in use (switched on) is never handed out again.
    GameObject* second = pool().CreateObject(cube);
    EXPECT_NE(second, first);
    EXPECT_EQ(built, 2);
    EXPECT_TRUE(pool().IsContain(first));
    EXPECT_TRUE(pool().IsContain(second));
}

TEST_F(ObjectPoolTest, ReturnedInstanceIsReusedSwitchedOn)
{
    GameObject* first = pool().CreateObject(cube);
    GameObject* second = pool().CreateObject(cube);
    Engine::GameObject& road = GameObject::Create("Road");
    first->transform().SetParent(&road.transform());
    second->transform().SetParent(&road.transform());

    pool().DestroyPool(second);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(second->transform().parent(), &pool().transform());
    pool().DestroyPool(first);

    // The first idle one in creation order comes back.
    EXPECT_EQ(pool().CreateObject(cube), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(pool().CreateObject(cube), second);
    EXPECT_EQ(built, 2);
}

TEST_F(ObjectPoolTest, InstanceOnlySwitchedOffByItsUserIsNotReused)
{
    GameObject* used = pool().CreateObject(cube);
    Engine::GameObject& road = GameObject::Create("Road");
    used->transform().SetParent(&road.transform());
    used->SetActive(false);
    GameObject* next = pool().CreateObject(cube);
    EXPECT_NE(next, used);
    EXPECT_EQ(built, 2);
}

TEST_F(ObjectPoolTest, ForeignObjectsAreParkedButNeverHandedOut)
{
    GameObject& stranger = GameObject::Create("Stranger");
    pool().DestroyPool(&stranger);
    pool().DestroyPool(nullptr);
    EXPECT_FALSE(stranger.activeSelf());
    EXPECT_EQ(stranger.transform().parent(), &pool().transform());
    EXPECT_FALSE(pool().IsContain(&stranger));
    EXPECT_NE(pool().CreateObject(cube), &stranger);
}

TEST_F(ObjectPoolTest, DestroyedInstancesAreSkipped)
{
    GameObject* doomed = pool().CreateObject(cube);
    pool().DestroyPool(doomed);
    doomed->Destroy();
    Frame();
    GameObject* fresh = pool().CreateObject(cube);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_EQ(built, 2);
}

TEST_F(ObjectPoolTest, MissingTemplateAssertsAndGivesNothing)
{
    log.Clear();
    EXPECT_EQ(pool().CreateObject("Prefabs/Unknown"), nullptr);
    EXPECT_EQ(log.Count("[Prefabs/Unknown]がResourceManagerにロードされていません"), 1);
    EXPECT_EQ(pool().CreateObject(static_cast<const Engine::Template*>(nullptr)), nullptr);

    // The generator goes through the same pool without the pool's assertion.
    log.Clear();
    EXPECT_EQ(ObjectGenerater::Create("Prefabs/Unknown"), nullptr);
    EXPECT_EQ(log.Count("[Prefabs/Unknown]がResourceManagerにロードされていません"), 0);
    EXPECT_EQ(log.Count("[Prefabs/Unknown] is no loaded."), 1);
}

TEST_F(ObjectPoolTest, TypedFormsReturnTheComponent)
{
    Marker* marker = ObjectGenerater::Create<Marker>("Prefabs/PoolCube");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(pool().IsContain(&marker->gameObject()));
    pool().DestroyPool(&marker->gameObject());
    EXPECT_EQ(pool().CreateObject<Marker>(cube), marker);
    EXPECT_NE(ObjectGenerater::Create(cube), &marker->gameObject());
}

TEST_F(ObjectPoolTest, EachSceneHasItsOwnPool)
{
    Engine::SceneRegistry::Register("PoolNext", [] {});
    GameObject* instance = pool().CreateObject(cube);
    Engine::Ref<GameObject> handle(instance);
    ASSERT_TRUE(world.LoadScene("PoolNext"));
    Frame();
    EXPECT_FALSE(handle) << "pooled instances go with their scene";
    EXPECT_FALSE(ObjectPool::HasInstance());
    ObjectPool& next = pool();
    EXPECT_FALSE(next.IsContain(instance));
    GameObject* fresh = next.CreateObject(cube);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->transform().parent(), &next.transform());
}

} // namespace
