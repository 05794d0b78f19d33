// The 2D collision pass with 1,000 moving circles against the all-pairs
// test it replaces. Goal: a pass under 0.5 ms and at least ten times faster
// than all pairs; the "speedup" counter of the quadtree run gives the ratio
// measured in the same process.

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/collision/ColliderCircle.h"
#include "framework/collision/CollisionCalculater.h"
#include "framework/collision/CollisionManager.h"

namespace {

using Client::Framework::Collision::ColliderCircle;
using Client::Framework::Collision::CollisionCalculater;
using Client::Framework::Collision::CollisionManager;
using Client::Framework::Collision::CollisionResult;

// Times one step of a thousand drifting circles in two ways, by testing each pair directly and by
// going through the collision manager. Both runs build a Swarm from the same seed, so they start
// from the same layout, and both count Move in the measured time, so the two figures cover the
// same work. The all-pairs run leaves its mean in allPairsNanoseconds and the quadtree run divides
// that by its own mean, which is why the baseline has to be registered, and so run, first.
constexpr int Circles = 1000;

/// Circles of radius 0.3 to 1.5 drifting through the default world, each
/// along its own heading, turning back at the edges.
struct Swarm {
    // Each turn of the loop adds one entry to both vectors, so one index names a circle and its
    // velocity. The callbacks hold `hits` by reference, so the counter has to outlive the swarm;
    // both benchmarks declare it first.
    explicit Swarm(Engine::Lifetime& life, long& hits)
    {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (int i = 0; i < Circles; ++i) {
            auto circle = std::make_unique<ColliderCircle>(
                -10.0f + unit(random) * 148.0f, -10.0f + unit(random) * 148.0f, 0.3f + unit(random) * 1.2f);
            circle->uniqId = i;
            circle->onCollision = {life, [&hits](CollisionResult&) { ++hits; }};
            const float heading = unit(random) * 6.2831853f;
            velocity.emplace_back(std::cos(heading) * 0.2f, std::sin(heading) * 0.2f, 0.0f);
            circles.push_back(std::move(circle));
        }
    }

    void Move()
    {
        for (std::size_t i = 0; i < circles.size(); ++i) {
            // The trial position only decides the heading; the step below uses the velocity after
            // any turn. A circle at x 137.9 moving by 0.2 would reach 138.1, so its x velocity
            // becomes -0.2 and it lands on 137.7.
            Engine::Vector3 next = circles[i]->position + velocity[i];
            if (next.x < -10.0f || next.x > 138.0f) {
                velocity[i].x = -velocity[i].x;
            }
            if (next.y < -10.0f || next.y > 138.0f) {
                velocity[i].y = -velocity[i].y;
            }
            circles[i]->SetPosition(circles[i]->position + velocity[i]);
        }
    }

    std::vector<std::unique_ptr<ColliderCircle>> circles;
    std::vector<Engine::Vector3> velocity;
};

double allPairsNanoseconds = 0.0;

void BM_AllPairsBaseline(benchmark::State& state)
{
    Engine::World world;
    Engine::Lifetime life;
    long hits = 0;
    Swarm swarm(life, hits);
    CollisionResult result;
    double total = 0.0;
    long passes = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        swarm.Move();
        for (std::size_t i = 0; i < swarm.circles.size(); ++i) {
            // Starting at i + 1 tests each pair once and no circle against itself: 1000 * 999 / 2
            // = 499,500 tests a pass.
            for (std::size_t j = i + 1; j < swarm.circles.size(); ++j) {
                CollisionCalculater::Calc(result, *swarm.circles[i], *swarm.circles[j]);
                if (result.isHit) {
                    swarm.circles[i]->onCollision(result);
                }
            }
        }
        total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        ++passes;
    }
    // The library may call this function several times while it settles on an iteration count; the
    // mean of the last call is the one that stays.
    allPairsNanoseconds = total / static_cast<double>(passes);
    state.counters["hits"] = benchmark::Counter(static_cast<double>(hits) / static_cast<double>(passes));
}
BENCHMARK(BM_AllPairsBaseline)->Unit(benchmark::kMicrosecond);

void BM_QuadtreePass(benchmark::State& state)
{
    Engine::Log::SetQuiet(true);
    Engine::World world;
    Engine::Lifetime life;
    long hits = 0;
    Swarm swarm(life, hits);
    CollisionManager& manager = CollisionManager::Instance();
    manager.Initialize(1);
    manager.SetAttribute(0, 0, true);
    for (auto& circle : swarm.circles) {
        manager.AddCollider(*circle);
    }
    manager.OnUpdate();
    // The untimed pass above has already counted its hits; left in, they would raise the average
    // per measured pass.
    hits = 0;
    double total = 0.0;
    long passes = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        swarm.Move();
        manager.OnUpdate();
        total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        ++passes;
    }
    const double pass = total / static_cast<double>(passes);
    state.counters["hits"] = benchmark::Counter(static_cast<double>(hits) / static_cast<double>(passes));
    // Still 0 when a filter leaves the baseline out, and then no ratio is reported. A baseline of
    // 4,000,000 ns against a pass of 400,000 ns gives 10.
    if (allPairsNanoseconds > 0.0) {
        state.counters["speedup"] = benchmark::Counter(allPairsNanoseconds / pass);
    }
}
BENCHMARK(BM_QuadtreePass)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
