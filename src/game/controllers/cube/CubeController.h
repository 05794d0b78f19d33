#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "framework/core/SceneSingleton.h"
#include "game/controllers/cube/CubeActor.h"
#include "game/controllers/cube/CubeType.h"
#include "game/controllers/cube/IStageProgressGauge.h"

namespace Client::Game {

// The road of cubes: turns a stage map into columns, scrolls them towards the
// runner, creates the column ten ahead and drops the one just behind, tells
// when the goal column has been reached, computes where a continued run
// resumes, and lays the plain road between two stages.
//
// Road column c at height h stands at (0, h, c) under `cubeRoot`, which sits
// at (0, 0, -currentPosition); the runner stays near world z = 0.
class CubeController final : public Framework::SceneSingleton<CubeController> {
public:
    using Callback = Engine::Callback<void()>;
    using FailureCallback = Engine::Callback<void(const std::string&)>;

    static constexpr float DefaultMoveSpeed = 3.5f;
    static constexpr std::string_view FileBaseName = "Texts/Tiled/Stage/stage{0}";
    static constexpr int createPositionOffset = 10;
    static constexpr int fallPosition = -1;
    static constexpr int RoadCreatePosOffset = 5;
    static constexpr std::string_view LayerName = "cube";
    static constexpr std::string_view TilesetName = "CubeTiledSheet";

    // The resource path of a stage's map ("Texts/Tiled/Stage/stage12").
    static std::string StagePath(int stageId);

    void Initialize() override;
    // Loads the stage's map (and, with `createFirstCube`, builds columns 0 to
    // 10), then calls `onCompleted`. A map that is missing, does not read, or
    // lacks the "cube" layer or the "CubeTiledSheet" tileset is logged as an
    // error and reported to `onLoadFailed` instead.
    void Load(int stageId, Callback onCompleted, bool createFirstCube);
    // The same from a map text at hand (a map file given on the command line).
    void LoadFromText(int stageId, std::string_view text, Callback onCompleted, bool createFirstCube);

    void OnUpdate(bool isGoaled);
    bool IsGoal() const;
    void OnFailed();
    void DestroyAllCube();

    void InitCubeRoad();
    void CreateCubeRoad();
    void DestroyCubeRoad();
    void ConnectRoadBehindStart();

    // (currentPosition + failedPosition) / number of map columns.
    float Progress() const;
    // The number of map columns read (up to and with the goal column).
    int ColumnCount() const { return static_cast<int>(mapDataList.size()); }
    // The road's root; made under the controller when the layout set none.
    Engine::Transform& CubeRoot();

    int goalPosition = 0;
    int failedPosition = 0;
    int failedHeight = 0;
    float currentPosition = 0.0f;
    std::vector<std::vector<CubeType>> mapDataList;
    std::vector<std::vector<Engine::Ref<CubeActor>>> cubeActorList;
    std::vector<Engine::Ref<CubeActor>> cubeRoadList;
    bool initalized = false;
    bool initializedRoad = false;

    // Scene references.
    Engine::Transform* cubeRoot = nullptr;
    const Engine::Template* cubeTemplate = nullptr;
    IStageProgressGauge* progressGauge = nullptr;
    // Called with the reason when a stage map cannot be used.
    FailureCallback onLoadFailed;

private:
    void OnForwordMove(float speed, bool disableCreate);
    void ChangeFallState(int position);
    void CreateCube(int position, int offset);
    void CreateCubeAfterGoal(int position);
    void _CreateColumn(int position, const std::vector<CubeType>& column);
    CubeActor* _MakeCube(int x, int y, CubeType type);
    void _ReturnToPool(CubeActor* cube);
    void _ReleaseFallenRoad();
    /// Moves `passedColumns` over the columns behind the road whose cubes
    /// have all gone back to the pool.
    void _SkipReleasedColumns();
    bool _ReadMap(std::string_view text, const std::string& path);
    void _Fail(const std::string& reason);
    static int _TopOf(const std::vector<CubeType>& column);

    /// Columns at the front of `cubeActorList` that are done with: behind
    /// the road and empty. The per-frame walks start after them, as a long
    /// stage would otherwise walk every column it ever made each frame.
    std::size_t passedColumns = 0;
};

} // namespace Client::Game
