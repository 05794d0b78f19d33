// Cost of 1000 simultaneous tweens: one frame of the real loop with them
// running, against the same objects without tweens (the baseline), and the
// manager's step alone. Every tween loops forever, so the count holds.

#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

using Engine::Tween;
using Engine::Tweens;
using Engine::Vector3;

constexpr float Frame = 1.0f / 60.0f;
constexpr int Count = 1000;

// Stands in as a fade target: it only stores the colour the tween reads and writes, so no drawing
// cost enters the figures. Every object carries one, in the baseline too, which keeps the object
// sets alike.
class Colour final : public Engine::Component, public Engine::ITweenColorTarget {
public:
    Engine::Color GetColor() const override { return color; }
    void SetColor(Engine::Color value) override { color = value; }
    Engine::Color color = Engine::Color::White();
};

// GameObject::Create takes no world argument, so each caller constructs its World first. The
// vector holds plain pointers and owns nothing; the baseline drops it and still steps the objects.
std::vector<Engine::GameObject*> MakeObjects()
{
    std::vector<Engine::GameObject*> objects;
    objects.reserve(Count);
    for (int i = 0; i < Count; ++i) {
        Engine::GameObject& object = Engine::GameObject::Create("o");
        object.AddComponent<Colour>();
        objects.push_back(&object);
    }
    return objects;
}

/// A mix like a busy screen: moves, scales, fades, shakes, paths and
/// sequences, each looping forever.
void StartMixedTweens(const std::vector<Engine::GameObject*>& objects)
{
    // One top-level tween per object. 1000 = 6 * 166 + 4, so cases 0 to 3 get 167 objects each and
    // cases 4 and 5 get 166.
    for (int i = 0; i < Count; ++i) {
        Engine::Transform& node = objects[static_cast<size_t>(i)]->transform();
        switch (i % 6) {
        case 0:
            Tweens::LocalMove(node, Vector3(5, 0, 0), 1.0f).SetLoops(-1, Tween::LoopType::Yoyo);
            break;
        case 1:
            Tweens::Scale(node, 2.0f, 0.5f).SetLoops(-1, Tween::LoopType::Yoyo);
            break;
        case 2:
            // The component is dereferenced unchecked, which relies on MakeObjects having added a
            // Colour to every object.
            Tweens::Fade(*objects[static_cast<size_t>(i)]->GetComponent<Colour>(), 0.0f, 0.75f)
                .SetLoops(-1, Tween::LoopType::Yoyo);
            break;
        case 3:
            Tweens::ShakePosition(node, 0.5f, 1.0f).SetLoops(-1);
            break;
        case 4:
            Tweens::LocalPath(node, {Vector3(2, 2, 0), Vector3(4, 0, 0)}, 1.0f).SetLoops(-1);
            break;
        case 5:
            // One pass lasts 0.25 + 0.25 + 0.1 = 0.6 s, or 36 steps of Frame, before the sequence
            // restarts.
            Tweens::NewSequence()
                .Append(Tweens::LocalMoveX(node, 1.0f, 0.25f))
                .Append(Tweens::LocalRotate(node, Vector3(0, 90, 0), 0.25f))
                .AppendInterval(0.1f)
                .SetLoops(-1, Tween::LoopType::Restart);
            break;
        }
    }
}

void BM_FrameWithoutTweens(benchmark::State& state)
{
    Engine::World world;
    MakeObjects();
    // Nothing here starts a tween, so the manager is asked for explicitly to have it present in
    // the baseline as well.
    Engine::TweenManager::Instance();
    for (auto _ : state) {
        world.Step(Frame);
    }
}
BENCHMARK(BM_FrameWithoutTweens);

void BM_FrameWith1000Moves(benchmark::State& state)
{
    Engine::World world;
    for (Engine::GameObject* object : MakeObjects()) {
        Tweens::LocalMove(object->transform(), Vector3(5, 0, 0), 1.0f).SetLoops(-1, Tween::LoopType::Yoyo);
    }
    for (auto _ : state) {
        world.Step(Frame);
    }
    // Counts one item per tween and frame, so the reported rate reads as tween updates per second.
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_FrameWith1000Moves);

void BM_FrameWith1000MixedTweens(benchmark::State& state)
{
    Engine::World world;
    StartMixedTweens(MakeObjects());
    for (auto _ : state) {
        world.Step(Frame);
    }
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_FrameWith1000MixedTweens);

void BM_ManagerStep1000MixedTweens(benchmark::State& state)
{
    Engine::World world;
    StartMixedTweens(MakeObjects());
    world.Step(Frame); // past the frame the tweens were made in
    Engine::TweenManager& manager = Engine::TweenManager::Instance();
    for (auto _ : state) {
        // Calls the manager directly instead of going through World::Step, which keeps the rest of
        // the frame out of the figure. The world must still outlive the loop, as the tweens refer
        // to its objects.
        manager.Step(Frame, Frame);
    }
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_ManagerStep1000MixedTweens);

} // namespace

BENCHMARK_MAIN();
