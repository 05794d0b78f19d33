/*
 * Checks the stored callback type at two moments. The static assertions fix at compile time what
 * it can be built from; the tests then call callbacks before and after their owner ends, and look
 * at what the calls changed to see which got through. An owner may be a component, whose life ends
 * in a world step, or a plain lifetime object.
 */
#include "engine/core/Callback.h"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using Engine::Callback;

/// A component that receives answers.
class Listener final : public Engine::Component {
public:
    void OnAnswer(int value) { answers.push_back(value); }
    void OnPoke() { pokes += 1; }
    std::vector<int> answers;
    int pokes = 0;
};

// The type a service stores cannot be made from a bare function: an owner,
// or the visible `Unowned` opt-out, is part of every callback.
auto bareLambda = [] {};
static_assert(!std::is_constructible_v<Callback<void()>, decltype(bareLambda)>);
static_assert(!std::is_convertible_v<decltype(bareLambda), Callback<void()>>);
static_assert(!std::is_constructible_v<Callback<void(int)>, std::function<void(int)>>);
static_assert(std::is_constructible_v<Callback<void()>, Engine::UnownedFunction<decltype(bareLambda)>>);
static_assert(std::is_constructible_v<Callback<void()>, std::nullptr_t>);

TEST(Callback, RunsWhileItsOwnerLivesAndDropsTheCallOnceItIsGone)
{
    Engine::World world;
    Engine::GameObject& object = Engine::GameObject::Create("listener");
    Listener& listener = object.AddComponent<Listener>();

    Callback<void(int)> byLambda{listener, [&listener](int v) { listener.OnAnswer(v * 10); }};
    Callback<void(int)> byMethod{listener, &Listener::OnAnswer};
    // The owner may be passed as a pointer, and a method without parameters can stand behind a
    // signature that has one: the 3 passed below is dropped.
    Callback<void(int)> ignoringArguments{&listener, &Listener::OnPoke};
    byLambda(1);
    byMethod(2);
    ignoringArguments(3);
    EXPECT_EQ(listener.answers, (std::vector<int>{10, 2}));
    EXPECT_EQ(listener.pokes, 1);
    EXPECT_TRUE(static_cast<bool>(byMethod));

    object.Destroy();
    world.Step(0.0f); // the listener is freed here; a call now would write into freed memory
    byLambda(4);
    byMethod(5);
    ignoringArguments(6);
    EXPECT_FALSE(static_cast<bool>(byMethod));
    // Expired and empty differ: this one was given a function whose owner has gone, while empty
    // describes one that was given none, as in the next test.
    EXPECT_TRUE(byMethod.Expired());
    EXPECT_FALSE(byMethod.empty());
}

TEST(Callback, APlainOwnerAndTheUnownedOptOutAndNullBehaveAsTheySay)
{
    int calls = 0;
    auto owner = std::make_optional<Engine::Lifetime>();
    Callback<void()> owned{*owner, [&calls] { calls += 1; }};
    owned();
    Engine::Lifetime copy = *owner; // a copy is another owner
    Callback<void()> byCopy{copy, [&calls] { calls += 100; }};
    owner.reset();
    owned();
    byCopy();
    // 1 from the first owned call and 100 from byCopy; the owned call after the reset adds
    // nothing.
    EXPECT_EQ(calls, 101);

    Callback<void()> unowned = Engine::Unowned([&calls] { calls += 1000; });
    unowned();
    EXPECT_EQ(calls, 1101);

    Callback<void()> none = nullptr;
    none();
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(static_cast<bool>(none));

    Engine::Lifetime valueOwner;
    Callback<std::string(int)> returning{valueOwner, [](int v) { return std::to_string(v); }};
    EXPECT_EQ(returning(7), "7");
    EXPECT_EQ(Callback<std::string(int)>()(7), "") << "a dropped call gives the default value";
}

} // namespace
