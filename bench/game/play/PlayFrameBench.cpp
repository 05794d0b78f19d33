// One frame of the play scene with a full road, headless: the world's step
// (runner, road, camera, interface), the scene pass and the interface pass
// into the null renderer that keeps no picture, as `cuberun --headless` runs.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/app/Gui.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/render/NullRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ScenePass.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/layouts/GameScenes.h"
#include "game/model/StageInfo.h"
#include "game/scene/GameStartup.h"
#include "game/scene/play/GameScene.h"

namespace {

void BM_PlaySceneFrame(benchmark::State& state)
{
    const auto data = std::filesystem::temp_directory_path() / "cuberun-bench-play";
    std::filesystem::remove_all(data);
    Engine::Log::SetQuiet(true);
    Engine::Resources::SetRoot(CUBERUN_RESOURCE_DIR);
    Engine::Settings::Load(std::filesystem::path(CUBERUN_RESOURCE_DIR) / "settings.json");
    Engine::DataFolder::SetRoot(data);
    Engine::PlayerPrefs::Open(data / "prefs.db");
    Client::Game::GameScenes::RegisterAll();
    Client::Game::GameStartup::Install();
    {
        Engine::NullRenderer renderer;
        renderer.SetRasterised(false);
        Engine::ScenePass scenePass;
        Engine::World world;
        Engine::Gui::SetTarget(&renderer);
        world.SetRenderHook([&] {
            renderer.BeginFrame(Engine::Color::Black());
            scenePass.Draw(renderer);
            world.RunGuiPass();
            renderer.EndFrame();
        });
        auto& stages = Client::Game::Model::StageInfo::Instance();
        stages.SetForwordStage(130);
        stages.SetCurrentStage(130);
        world.LoadSceneImmediately("GameScene");
        // Through the start-up and the start telop, onto the full road.
        for (int i = 0; i < 1200; ++i) {
            world.Step(1.0f / 60.0f);
            auto* scene = world.FindObjectOfType<Client::Game::GameScene>();
            if (scene && scene->currentState() == Client::Game::GameScene::State::Idle) {
                break;
            }
        }
        for (auto _ : state) {
            world.Step(1.0f / 60.0f);
        }
        // What the last frame asked of the renderer: all draw calls, the
        // scene's share of them, and the instances of the largest scene
        // batch (the road's cubes, when the road is one instanced call).
        int sceneCalls = 0;
        std::uint32_t largestBatch = 0;
        for (const Engine::SceneDrawList& view : scenePass.views()) {
            sceneCalls += static_cast<int>(view.batches().size());
            for (const Engine::SceneDrawList::Batch& batch : view.batches()) {
                largestBatch = std::max(largestBatch, batch.instanceCount);
            }
        }
        state.counters["drawCalls"] = renderer.drawCallCount();
        state.counters["sceneCalls"] = sceneCalls;
        state.counters["largestBatch"] = static_cast<double>(largestBatch);
        state.counters["sceneInstances"] = renderer.sceneInstanceCount();
        Engine::Gui::SetTarget(nullptr);
    }
    Engine::PlayerPrefs::Close();
    std::filesystem::remove_all(data);
}
// The runner meets its first obstacle about two seconds into the road; the
// frames measured stay before it. So few frames are easily disturbed, hence
// the repetitions, each from a fresh scene, and their median.
BENCHMARK(BM_PlaySceneFrame)
    ->Iterations(100)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
