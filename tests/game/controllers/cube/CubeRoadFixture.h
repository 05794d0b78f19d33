/*
 * Gives the cube tests a road they can drive without the real game: maps drawn as text, a gauge
 * that records what it is told, and a fixture that ties them to the road controller. A test writes
 * a map with WriteStage, loads it with LoadStage, advances with Frames and inspects the cubes
 * through Column. Load problems arrive in a list of failures, which LoadStage also uses to stop
 * waiting. The controller is reached through its singleton, so SetUp has to connect the template,
 * gauge and callback before the first load.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "game/controllers/cube/CubeActor.h"
#include "game/controllers/cube/CubeController.h"
#include "game/controllers/cube/IStageProgressGauge.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempPrefsStore.h"

namespace CubeRoadTest {

// A stage map in the editor's JSON format drawn as text: one string per map
// row from the top, '.' for an empty cell and a digit for a tile number.
inline std::string MapJson(const std::vector<std::string>& rows, const std::string& layerName = "cube",
    const std::string& tilesetName = "CubeTiledSheet", int firstgid = 1)
{
    const int height = static_cast<int>(rows.size());
    // The width comes from the first row alone, so the rows must be equally long or the cell data
    // will not match the stated size. No rows at all give a 0 by 0 map.
    const int width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
    std::string data;
    for (const std::string& row : rows) {
        for (char cell : row) {
            // Zero marks an empty cell, and a digit is shifted by the tileset's first id: '6'
            // becomes 6 with firstgid 1 and 10 with firstgid 5.
            data += (data.empty() ? "" : ",") + std::to_string(cell == '.' ? 0 : cell - '0' + firstgid - 1);
        }
    }
    const std::string size = "\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height);
    return "{" + size + ",\"tilewidth\":32,\"tileheight\":32,\"orientation\":\"orthogonal\",\"version\":1,"
        + "\"layers\":[{\"name\":\"" + layerName + "\",\"type\":\"tilelayer\"," + size
        + ",\"x\":0,\"y\":0,\"visible\":true,\"opacity\":1,\"data\":[" + data + "]}]," + "\"tilesets\":[{\"name\":\""
        + tilesetName + "\",\"firstgid\":" + std::to_string(firstgid)
        + ",\"tilewidth\":32,\"tileheight\":32,\"image\":\"cube.png\",\"imagewidth\":256,\"imageheight\":32,"
        + "\"margin\":0,\"spacing\":0}]}";
}

// What the road told the progress bar.
class RecordingGauge final : public Client::Game::IStageProgressGauge {
public:
    void SetText(const std::string& startText, const std::string& goalText) override
    {
        start = startText;
        goal = goalText;
    }
    void SetProgress(float percent) override
    {
        // While the bar is frozen a new percentage is dropped, so value keeps the last one
        // accepted.
        if (movable) {
            value = percent;
        }
    }
    void ResetProgress(float duration) override { resetDuration = duration; }
    void SetGaugeMovable(bool state) override { movable = state; }

    std::string start;
    std::string goal;
    float value = 0.0f;
    // Starts at -1 so that a test can tell "never reset" from a reset with duration 0.
    float resetDuration = -1.0f;
    bool movable = false;
};

// A fresh world and preference store, a resource root in a temporary folder
// holding the test's maps, the cube template (a node with a collider child)
// and the road with its root.
class Fixture : public TempPrefsStore {
protected:
    static constexpr float Dt = 1.0f / 60.0f;

    void SetUp() override
    {
        TempPrefsStore::SetUp();
        Engine::Resources::SetRoot(resources.path());
        cubeTemplate
            = Engine::Resources::RegisterTemplate("Test/Cube", [](Engine::Transform* parent) -> Engine::GameObject& {
                  // The actor sits on the root and the collider on a child, which lets the visible
                  // part move while the root keeps its cell.
                  Engine::GameObject& root = Engine::GameObject::Create("Cube", parent);
                  root.AddComponent<Client::Game::CubeActor>();
                  Engine::GameObject& visual = Engine::GameObject::Create("Visual", &root.transform());
                  visual.AddComponent<Engine::BoxCollider>();
                  return root;
              });
        road().cubeTemplate = cubeTemplate;
        road().progressGauge = &gauge;
        road().onLoadFailed = Engine::Unowned([this](const std::string& reason) { failures.push_back(reason); });
    }

    void TearDown() override
    {
        // Put back here, while the temporary folder still exists; the members are destroyed only
        // after TearDown, so the root does not point at a folder that is gone.
        Engine::Resources::SetRoot(CUBERUN_RESOURCE_DIR);
        TempPrefsStore::TearDown();
    }

    Client::Game::CubeController& road() { return Client::Game::CubeController::Instance(); }

    void WriteStage(int stage, const std::string& json)
    {
        const auto file = resources.path() / (Client::Game::CubeController::StagePath(stage) + ".json");
        // An ofstream creates the file but not its folders. The temporary stream closes at the end
        // of its statement, so the map is complete before a load starts.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << json;
    }

    // Loads through the resource manager, stepping frames until the road
    // calls back (or gives up).
    bool LoadStage(int stage, bool createFirstCube = true)
    {
        bool done = false;
        road().Load(stage, Engine::Unowned([&done] { done = true; }), createFirstCube);
        // Waits at most ten frames. A failure left over from an earlier load ends the loop at
        // once, so a test that loads again after one has to clear the list first.
        for (int i = 0; i < 10 && !done && failures.empty(); ++i) {
            world.Step(Dt);
        }
        return done;
    }

    void Frames(int count, bool isGoaled = false, float dt = Dt)
    {
        for (int i = 0; i < count; ++i) {
            // Stepping first gives OnUpdate the frame time dt; a test can pass 1.0 to get one long
            // frame.
            world.Step(dt);
            road().OnUpdate(isGoaled);
        }
    }

    // The cubes of road column `c`, empty cells left out.
    std::vector<Client::Game::CubeActor*> Column(int c)
    {
        std::vector<Client::Game::CubeActor*> cubes;
        // A column not made yet and one whose cells are all empty both give an empty list; compare
        // the bucket's size to tell them apart. The index must not be negative.
        if (c < static_cast<int>(road().cubeActorList.size())) {
            for (const auto& entry : road().cubeActorList[static_cast<size_t>(c)]) {
                if (entry) {
                    cubes.push_back(entry.Get());
                }
            }
        }
        return cubes;
    }

    TestSupport::TempFolder resources;
    Engine::World world;
    TestSupport::LogCapture log;
    RecordingGauge gauge;
    const Engine::Template* cubeTemplate = nullptr;
    std::vector<std::string> failures;
};

} // namespace CubeRoadTest
