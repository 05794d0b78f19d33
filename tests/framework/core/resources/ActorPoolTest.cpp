#include "framework/core/resources/ActorPool.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ResourceTestSupport.h"
#include "framework/core/resources/ObjectPool.h"

namespace {

using Client::Framework::ActorPool;
using Client::Framework::Base3DActor;
using Client::Framework::ObjectPool;

std::vector<std::string> steps;

class StepActor final : public Base3DActor {
public:
    void OnUpdate() override
    {
        steps.push_back(gameObject().name);
        SelfDestroyRequest(dieOnStep);
    }
    bool dieOnStep = false;
};

class ActorPoolTest : public ResourceTest::WorldWithResources {
protected:
    ActorPoolTest() { steps.clear(); }

    StepActor& MakeActor(const std::string& name, bool dies = false)
    {
        auto& actor = Engine::GameObject::Create(name).AddComponent<StepActor>();
        actor.dieOnStep = dies;
        return actor;
    }

    ActorPool& actors = Engine::GameObject::Create("Actors").AddComponent<ActorPool>();
};

TEST_F(ActorPoolTest, StepsEveryActorThenReturnsThoseThatAskToGo)
{
    StepActor& a = MakeActor("a");
    StepActor& b = MakeActor("b", true);
    StepActor& c = MakeActor("c", true);
    StepActor& z = MakeActor("z");
    actors.AddActor(&a, "Cube");
    actors.AddActor(&b, "Cube");
    actors.AddActor(&c, "Cube");
    actors.AddActor(&z, "Zombie");

    actors.OnUpdate();
    // Every actor steps before any is deleted, so b and c still ran.
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "b", "c", "z"}));
    EXPECT_EQ(actors.Actors("Cube"), (std::vector<Base3DActor*>{&a}));
    EXPECT_EQ(actors.Actors("Zombie"), (std::vector<Base3DActor*>{&z}));
    for (StepActor* gone : {&b, &c}) {
        EXPECT_FALSE(gone->gameObject().activeSelf());
        EXPECT_EQ(gone->transform().parent(), &ObjectPool::Instance().transform());
    }
    EXPECT_TRUE(a.gameObject().activeSelf());
}

TEST_F(ActorPoolTest, DeleteActorNeedsTheRightList)
{
    StepActor& a = MakeActor("a");
    actors.AddActor(&a, "Cube");
    actors.DeleteActor(&a, "Zombie");
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_EQ(actors.Actors("Cube").size(), 1u);
    actors.DeleteActor(&a, "Cube");
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_TRUE(actors.Actors("Cube").empty());
}

TEST_F(ActorPoolTest, ActorsDestroyedElsewhereDropOut)
{
    StepActor& a = MakeActor("a");
    StepActor& b = MakeActor("b");
    actors.AddActor(&a, "Cube");
    actors.AddActor(&b, "Cube");
    a.gameObject().Destroy();
    Frame();
    actors.OnUpdate();
    EXPECT_EQ(steps, (std::vector<std::string>{"b"}));
    EXPECT_EQ(actors.Actors("Cube"), (std::vector<Base3DActor*>{&b}));
}

} // namespace
