// What the debug menu costs a frame while its panel is closed: the corner
// button and the statistics line, through the whole immediate-mode frame
// (input, controls, the draw list), in a headless run that keeps no picture
// of the frame, as a long headless run does. Goal: under 5 microseconds. The "overlay_us" counter is the
// frame's time less that of the same world without the menu, measured in
// the same run; a release build's menu is measured too.

#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/debugui/DebugUi.h"
#include "engine/render/NullRenderer.h"
#include "framework/debug/DebugMenuBase.h"

namespace {

double baselineNanoseconds = 0.0;

/// Steps `world` as the application does (a frame of the headless
/// renderer, which only counts what it is given) and returns the mean
/// frame time in nanoseconds.
double _Frames(benchmark::State& state, Engine::World& world, Engine::NullRenderer& renderer)
{
    world.SetRenderHook([&] {
        renderer.BeginFrame(Engine::Color::Black());
        world.RunGuiPass();
        renderer.EndFrame();
    });
    world.StepFrames(10, 1.0f / 60.0f);
    double total = 0.0;
    long frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world.Step(1.0f / 60.0f);
        total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    world.SetRenderHook(nullptr);
    return total / static_cast<double>(frames);
}

struct Headless {
    Headless()
    {
        Engine::Log::SetQuiet(true);
        renderer.SetRasterised(false);
        Engine::DebugUi::SetTarget(&renderer, nullptr);
    }
    ~Headless() { Engine::DebugUi::SetTarget(nullptr, nullptr); }
    Engine::NullRenderer renderer;
};

void BM_FrameWithoutMenuBaseline(benchmark::State& state)
{
    Headless headless;
    Engine::World world;
    baselineNanoseconds = _Frames(state, world, headless.renderer);
}
BENCHMARK(BM_FrameWithoutMenuBaseline)->Unit(benchmark::kMicrosecond);

void _Menu(benchmark::State& state, bool development)
{
    Headless headless;
    Engine::Log::SetDevelopmentBuild(development);
    Engine::World world;
    Engine::GameObject::Create("Debug").AddComponent<Client::Framework::Debug::DebugMenuBase>();
    const double frame = _Frames(state, world, headless.renderer);
    state.counters["overlay_us"] = benchmark::Counter((frame - baselineNanoseconds) / 1000.0);
    Engine::Log::SetDevelopmentBuild(true);
}

void BM_ClosedMenuDevelopmentBuild(benchmark::State& state)
{
    _Menu(state, true);
}
BENCHMARK(BM_ClosedMenuDevelopmentBuild)->Unit(benchmark::kMicrosecond);

void BM_MenuReleaseBuild(benchmark::State& state)
{
    _Menu(state, false);
}
BENCHMARK(BM_MenuReleaseBuild)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
