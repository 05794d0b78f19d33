// Frame cost of the engine loop, and process start to the first frame of the
// scene the boot chooses.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <sys/wait.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

class Spinner final : public Engine::Component {
public:
    void Update() override { transform().localPosition.x += 0.01f; }
};

void BM_EmptyFrame(benchmark::State& state)
{
    Engine::World world;
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithObjects(benchmark::State& state)
{
    Engine::World world;
    for (int i = 0; i < state.range(0); ++i) {
        Engine::GameObject::Create("o").AddComponent<Spinner>();
    }
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithObjects)->Arg(200)->Arg(2000);

// A later start (the master-data cache in place) needs about 22 frames to get
// through the start-up and the 0.25 s fade into the chosen scene's first
// frame; the whole process run is timed. The first boot of an installation
// copies every table, one per frame, before that.
void BM_ProcessStartToChosenScene(benchmark::State& state)
{
    const auto data = std::filesystem::temp_directory_path() / "cuberun-bench-start";
    std::filesystem::remove_all(data);
    const std::string prime
        = std::string(CUBERUN_EXE) + " --headless --frames 120 --data-dir " + data.string() + " > /dev/null 2>&1";
    if (std::system(prime.c_str()) != 0) {
        state.SkipWithError("cuberun failed");
        return;
    }
    for (auto _ : state) {
        const std::string command
            = std::string(CUBERUN_EXE) + " --headless --frames 24 --data-dir " + data.string() + " > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("cuberun failed");
            break;
        }
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ProcessStartToChosenScene)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
