/*
 * Covers two kinds of state machine. SceneFSMController holds named states that work on one owner,
 * while FSMManager shares a single state object among many actors and passes the actor to each
 * call. The test states record their calls, in a journal or in counters, so that the order and
 * number of starts and destroys can be compared. The last tests check the actors themselves: ids,
 * reparenting and the mirrored scale.
 */
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "framework/scene/Base3DActor.h"
#include "framework/scene/BaseFSM.h"
#include "framework/scene/FSMManager.h"
#include "framework/scene/SceneFSMController.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Client::Framework;

// The object the states act on. States append to one journal, so a single comparison checks the
// order of calls across them.
struct Owner {
    std::vector<std::string> journal;
};

class JournalState final : public FSMState<Owner> {
public:
    void OnStart(const std::any& param) override
    {
        std::string text = stateName + ".OnStart";
        // A change without a parameter arrives as an empty any. The cast throws for a value that
        // is not an int, so tests using this state may pass only ints.
        if (param.has_value()) {
            text += "(" + std::to_string(std::any_cast<int>(param)) + ")";
        }
        entity->journal.push_back(text);
    }
    void OnUpdate() override { entity->journal.push_back(stateName + ".OnUpdate"); }
    void OnDestroy() override { entity->journal.push_back(stateName + ".OnDestroy"); }
    void OnTouched(int type, int value) override
    {
        // The two numbers are joined without a separator: type 1 and value 2 read as
        // "OnTouched12".
        entity->journal.push_back(stateName + ".OnTouched" + std::to_string(type) + std::to_string(value));
    }
};

TEST(SceneFSMController, ChangesRunDestroyThenStartWithTheParameter)
{
    Owner owner;
    SceneFSMController<Owner> fsm(&owner);
    fsm.RegisterState("Idle", std::make_unique<JournalState>());
    fsm.RegisterState("Run", std::make_unique<JournalState>());

    fsm.RevertToPreviousState(); // right after construction: nothing
    EXPECT_TRUE(owner.journal.empty());

    // There is no state to leave yet, so the journal begins with OnStart and no OnDestroy.
    fsm.ChangeState("Idle");
    fsm.ChangeState("Run", 3);
    fsm.OnUpdate();
    fsm.OnTouched(1, 2);
    // Goes back to Idle as a full change: Run.OnDestroy, then Idle.OnStart, this time without a
    // parameter.
    fsm.RevertToPreviousState();
    fsm.ChangeState("Idle"); // the current state again: destroyed and started again
    EXPECT_EQ(owner.journal,
        (std::vector<std::string>{"Idle.OnStart", "Idle.OnDestroy", "Run.OnStart(3)", "Run.OnUpdate", "Run.OnTouched12",
            "Run.OnDestroy", "Idle.OnStart", "Idle.OnDestroy", "Idle.OnStart"}));
    EXPECT_EQ(fsm.CurrentState->stateName, "Idle");
    EXPECT_EQ(fsm.CurrentState->entity, &owner);
}

TEST(SceneFSMController, UnknownOrDuplicateNamesAreReportedAndChangeNothing)
{
    TestSupport::LogCapture log;
    Owner owner;
    SceneFSMController<Owner> fsm(&owner);
    // Ownership moves to the controller; the returned pointer serves to tell the registered state
    // from the rejected one below.
    auto* idle = fsm.RegisterState("Idle", std::make_unique<JournalState>());
    EXPECT_EQ(fsm.RegisterState("Idle", std::make_unique<JournalState>()), idle);
    fsm.ChangeState("Idle");
    fsm.ChangeState("Nope");
    EXPECT_EQ(fsm.CurrentState, idle);
    // One line for the duplicate name and one for the unknown name.
    EXPECT_EQ(log.lines.size(), 2u);
}

/// A shared state that moves its actor by the actor's own speed.
struct MoverActor final : public Base3DActor {
    float speed = 0.0f;
    float travelled = 0.0f;
};

// One object serves several actors, so the counters here add up over them, and anything that
// belongs to a single actor has to live on the actor.
class MoveState final : public BaseFSM {
public:
    void OnStart(Base3DActor& actor) override
    {
        BaseFSM::OnStart(actor);
        starts += 1;
    }
    void OnUpdate(Base3DActor& actor) override
    {
        // The cast is unchecked, so this state may be given only to a MoverActor.
        auto& mover = static_cast<MoverActor&>(actor);
        mover.travelled += mover.speed;
    }
    void OnDestroy(Base3DActor& /*actor*/) override { destroys += 1; }
    int starts = 0;
    int destroys = 0;
};

TEST(FSMManager, OneSharedStateDrivesActorsIndependently)
{
    Engine::World world;
    FSMManager& manager = FSMManager::Instance();
    auto& move = manager.AddState("Move", std::make_unique<MoveState>());
    EXPECT_EQ(move.key, "Move");

    auto& slow = Engine::GameObject::Create("slow").AddComponent<MoverActor>();
    auto& fast = Engine::GameObject::Create("fast").AddComponent<MoverActor>();
    slow.Initialize(nullptr);
    fast.Initialize(nullptr);
    // Initialize hands out consecutive ids. The test compares them with each other and does not
    // assume where the count starts.
    EXPECT_EQ(fast.uniqId, slow.uniqId + 1);
    slow.speed = 1.0f;
    fast.speed = 3.0f;

    slow.OnUpdate(); // no state yet: nothing
    EXPECT_EQ(slow.travelled, 0.0f);

    manager.ChangeState(slow, "Move"); // no previous state: only OnStart
    manager.ChangeState(fast, "Move");
    EXPECT_EQ(move.starts, 2);
    EXPECT_EQ(move.destroys, 0);
    for (int i = 0; i < 4; ++i) {
        slow.OnUpdate();
        fast.OnUpdate();
    }
    // Four updates at speed 1 give 4, and at speed 3 give 12: the shared state keeps the two
    // actors apart.
    EXPECT_EQ(slow.travelled, 4.0f);
    EXPECT_EQ(fast.travelled, 12.0f);
    // Changing to the state the actor is already in still ends it first, hence one destroy.
    manager.ChangeState(fast, "Move");
    EXPECT_EQ(move.destroys, 1);
}

TEST(FSMManager, IsStateRejectsTheEmptyKeyAndLaterRegistrationsReplace)
{
    Engine::World world;
    FSMManager& manager = FSMManager::Instance();
    manager.AddState("", std::make_unique<MoveState>());
    // AddState accepts the empty key, yet IsState answers false for it, so an empty key can stand
    // for having no state.
    EXPECT_FALSE(manager.IsState(""));
    auto& first = manager.AddState("Move", std::make_unique<MoveState>());
    (void)first;
    // A repeated key replaces the earlier state, unlike RegisterState of SceneFSMController, which
    // keeps the first. The first reference is not used after this.
    auto& second = manager.AddState("Move", std::make_unique<MoveState>());
    EXPECT_EQ(manager.GetState("Move"), &second);
    EXPECT_TRUE(manager.IsState("Move"));
}

TEST(Base3DActor, InitializeReparentsAndIdsKeepGrowing)
{
    Engine::World world;
    auto& root = Engine::GameObject::Create("root");
    auto& actor = Engine::GameObject::Create("actor").AddComponent<MoverActor>();
    // Requested before Initialize on purpose: Initialize has to clear it, so that the actor starts
    // out active.
    actor.SelfDestroyRequest(true);
    actor.Initialize(&root.transform());
    EXPECT_EQ(actor.transform().parent(), &root.transform());
    EXPECT_TRUE(actor.active);
    EXPECT_FALSE(actor.IsDestory());
    const int id = actor.uniqId;
    // Initializing the same actor again gives it a new, larger id, so an id noted earlier no
    // longer matches it.
    actor.Initialize(nullptr);
    EXPECT_GT(actor.uniqId, id);
}

TEST(TransformBehaviour, FlipMirrorsTheStoredScale)
{
    Engine::World world;
    auto& actor = Engine::GameObject::Create("actor").AddComponent<MoverActor>();
    // The scale is kept unmirrored and the flip negates only x, turning 2 into -2. A scale set
    // later while flipped is mirrored too, so 3 becomes -3.
    actor.SetScale({2.0f, 1.0f, 1.0f});
    actor.SetFlip(true);
    EXPECT_EQ(actor.transform().localScale, Engine::Vector3(-2.0f, 1.0f, 1.0f));
    actor.SetScale({3.0f, 3.0f, 1.0f});
    EXPECT_EQ(actor.transform().localScale, Engine::Vector3(-3.0f, 3.0f, 1.0f));
    EXPECT_TRUE(actor.flip());
}

} // namespace
