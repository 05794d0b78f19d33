// The 3D pass over a full road: the cost of turning the world into draw
// lists, of a headless frame that only counts, and of one the software pass
// draws, against a frame with nothing but the camera. The counters report
// draw calls and instances per frame; the road's goal is one instanced call.

#include <memory>

#include <benchmark/benchmark.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ScenePass.h"

namespace {

using Engine::Vector3;

/// A camera behind and beside the runner, as the play scene's; with `road`,
/// the visible road: twelve columns from one behind the runner to ten ahead,
/// four cubes high (the first one fading in), plus a six-box runner and a
/// far background quad.
struct RoadScene {
    explicit RoadScene(bool road)
    {
        Engine::GameObject& cameraObject = Engine::GameObject::Create("MainCamera");
        cameraObject.transform().localPosition = Vector3(9.3f, 2.8f, -4.0f);
        cameraObject.transform().LookAt(Vector3(0.0f, 1.0f, 2.0f));
        cameraObject.AddComponent<Engine::Camera>();
        if (!road) {
            return;
        }
        auto cubeMaterial = std::make_shared<Engine::Material>();
        cubeMaterial->mainTexture
            = std::make_shared<const Engine::Texture>(384, 128, Engine::Color{0.7f, 0.3f, 0.2f, 1.0f});
        Engine::GameObject& root = Engine::GameObject::Create("CubeRoot");
        for (int column = -1; column <= 10; ++column) {
            for (int height = 0; height < 4; ++height) {
                Engine::GameObject& cube = Engine::GameObject::Create("Cube", &root.transform());
                cube.transform().localPosition = Vector3(0.0f, static_cast<float>(height), static_cast<float>(column));
                Engine::GameObject& visual = Engine::GameObject::Create("CubeObject", &cube.transform());
                visual.AddComponent<Engine::MeshFilter>().mesh = Engine::Mesh::UnitBox();
                auto& renderer = visual.AddComponent<Engine::MeshRenderer>();
                renderer.sharedMaterial = cubeMaterial;
                if (column == 10) {
                    renderer.SetAlpha(0.4f);
                }
            }
        }
        auto runnerMaterial = std::make_shared<Engine::Material>();
        Engine::GameObject& runner = Engine::GameObject::Create("PlayerModel");
        runner.transform().localPosition = Vector3(0.0f, 0.5f, 0.0f);
        for (int part = 0; part < 6; ++part) {
            Engine::GameObject& box = Engine::GameObject::Create("Part", &runner.transform());
            box.transform().localPosition = Vector3(0.0f, 0.3f * static_cast<float>(part), 0.0f);
            box.transform().localScale = Vector3(0.4f, 0.3f, 0.3f);
            box.AddComponent<Engine::MeshFilter>().mesh = Engine::Mesh::UnitBox();
            box.AddComponent<Engine::MeshRenderer>().sharedMaterial = runnerMaterial;
        }
        auto backgroundMaterial = std::make_shared<Engine::Material>();
        backgroundMaterial->lit = false;
        backgroundMaterial->fog = false;
        backgroundMaterial->mainTexture
            = std::make_shared<const Engine::Texture>(288, 512, Engine::Color{0.5f, 0.6f, 0.8f, 1.0f});
        Engine::GameObject& background = Engine::GameObject::Create("BackGround", &cameraObject.transform());
        background.transform().localPosition = Vector3(0.0f, 0.0f, 400.0f);
        background.transform().localScale = Vector3(300.0f, 500.0f, 1.0f);
        background.AddComponent<Engine::MeshFilter>().mesh = Engine::Mesh::UnitQuad();
        background.AddComponent<Engine::MeshRenderer>().sharedMaterial = backgroundMaterial;
    }

    Engine::World world;
};

void _Frame(benchmark::State& state, bool road, bool rasterised)
{
    RoadScene scene(road);
    Engine::NullRenderer renderer;
    // Counted frames are what a headless run that keeps no picture does:
    // nothing is blended into the software framebuffer.
    renderer.SetSceneRasterised(rasterised);
    renderer.SetRasterised(rasterised);
    Engine::ScenePass pass;
    for (auto _ : state) {
        renderer.BeginFrame(Engine::Color::Black());
        pass.Draw(renderer);
        renderer.EndFrame();
    }
    state.counters["drawCalls"] = renderer.drawCallCount();
    state.counters["instances"] = renderer.sceneInstanceCount();
    // Batches of the road alone: everything but the runner and background.
    state.counters["roadCalls"] = road ? renderer.drawCallCount() - 2 : 0;
}

void BM_SceneFrame_CameraOnly(benchmark::State& state)
{
    _Frame(state, false, false);
}
BENCHMARK(BM_SceneFrame_CameraOnly);

void BM_SceneFrame_FullRoad_Counted(benchmark::State& state)
{
    _Frame(state, true, false);
}
BENCHMARK(BM_SceneFrame_FullRoad_Counted);

void BM_SceneFrame_FullRoad_SoftwareDrawn(benchmark::State& state)
{
    _Frame(state, true, true);
}
BENCHMARK(BM_SceneFrame_FullRoad_SoftwareDrawn)->Unit(benchmark::kMillisecond);

void BM_ScenePassBuild_FullRoad(benchmark::State& state)
{
    RoadScene scene(true);
    Engine::ScenePass pass;
    for (auto _ : state) {
        pass.Build(scene.world);
        benchmark::DoNotOptimize(pass.views().data());
    }
    state.counters["batches"] = static_cast<double>(pass.views().front().batches().size());
}
BENCHMARK(BM_ScenePassBuild_FullRoad);

} // namespace

BENCHMARK_MAIN();
