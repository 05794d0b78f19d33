// Building the stage select screen headless: the layout and the pages of
// frames for the stored progress, at the first stage (the baseline: one
// frame) and at the last (130 frames on five pages). Goal: under 20 ms at
// the last stage.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/scene/Boot.h"
#include "game/layouts/stageselect/StageSelectLayout.h"
#include "game/model/StageInfo.h"
#include "game/scene/GameStartup.h"

namespace {

using Client::Game::StageSelectLayout;
using Client::Game::Model::StageInfo;

// One process: a temporary data folder with a real preference file, the
// packaged master tables loaded, a headless world.
struct Process {
    // Sets up the storage and resource roots first, then loads a scene and steps the world until
    // the boot callback reports that it is done.
    Process()
    {
        // mkdtemp creates the folder and writes its unique name over the X's in place, so it needs
        // a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "cuberun-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder = pattern;
        }
        Engine::Log::SetQuiet(true);
        Engine::Settings::SetAll(nlohmann::json::object());
        Engine::Resources::SetRoot(CUBERUN_RESOURCE_DIR);
        Engine::DataFolder::SetRoot(folder);
        Engine::PlayerPrefs::Open(folder / "prefs.db");
        Client::Game::GameStartup::Install();
        Engine::SceneRegistry::Register("Empty", [] { Engine::GameObject::Create("Empty"); });
        // Each load of this scene overwrites `refs`, so references taken from an earlier load must
        // not be kept.
        Engine::SceneRegistry::Register("StageSelectScene", [this] { refs = StageSelectLayout::Build(); });
        world.LoadSceneImmediately("Empty");
        bool booted = false;
        Client::Framework::Boot::Instance().Initialize("", Engine::Unowned([&booted] { booted = true; }));
        // Gives the boot at most 600 steps of 1/60 s, ten seconds of world time, and stops as soon
        // as the callback has run.
        for (int frame = 0; frame < 600 && !booted; ++frame) {
            world.Step(1.0f / 60.0f);
        }
    }
    // The preference file lies inside the folder, so it is closed before the folder goes. The
    // error_code overload keeps a failed removal from throwing out of the destructor.
    ~Process()
    {
        Engine::PlayerPrefs::Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // A scene builder registered above holds `this`, and the destructor deletes the folder, so a
    // copy would share both.
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    std::filesystem::path folder;
    Engine::World world;
    StageSelectLayout::References refs;
};

// Built on the first call and shared by both arguments, so the boot happens once and before the
// timed loop.
Process& TheProcess()
{
    static Process process;
    return process;
}

void BM_BuildStageSelect(benchmark::State& state)
{
    Process& process = TheProcess();
    const int forward = static_cast<int>(state.range(0));
    Client::Framework::Core::PlayerPrefsEx::SetInt(StageInfo::KeyName(StageInfo::SaveKey::ForwordStage), forward);
    // Marks the stages below the reached one as cleared: none for 1, stages 1 to 129 for 130.
    // Results are only added here, so the run for 1 comes before the run for 130.
    for (int stage = 1; stage < forward; ++stage) {
        StageInfo::Instance().SetResult(stage, StageInfo::Result::Clear);
        StageInfo::Instance().SetScore(stage, 100);
    }
    for (auto _ : state) {
        process.world.LoadSceneImmediately("StageSelectScene");
        // Has to follow the load, which is what fills `refs`. The load and this call are both in
        // the measured time; the count check and the return to the empty scene are not.
        process.refs.scene->Build();
        benchmark::DoNotOptimize(process.refs.scene->frames().size());
        state.PauseTiming();
        if (static_cast<int>(process.refs.scene->frames().size()) != forward) {
            state.SkipWithError("not every reached stage got a frame");
        }
        process.world.LoadSceneImmediately("Empty");
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(forward);
}
BENCHMARK(BM_BuildStageSelect)->Arg(1)->Arg(130)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
