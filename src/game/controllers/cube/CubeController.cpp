/*
 * Runs the scrolling road of cubes: it reads a stage map into columns of cube types, makes cubes
 * ahead and takes finished ones back. `LoadFromText` fills `mapDataList` and can make the first
 * columns. After that `OnUpdate` scrolls the root, and when the rounded position changes, a column
 * is told to fall and, unless creation is disabled, a new one is made. `cubeActorList` is indexed
 * by place on the road; columns made while scrolling take their map index from that place plus
 * `failedPosition`. A second list, `cubeRoadList`, holds a plain road that needs no map.
 */
#include "game/controllers/cube/CubeController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/TextAsset.h"
#include "framework/core/resources/ObjectPool.h"
#include "framework/core/resources/ResourceManager.h"
#include "framework/data/tiled/TiledMap.h"
#include "framework/scene/FSMManager.h"
#include "game/controllers/cube/CubeFallDelete.h"
#include "game/controllers/cube/CubeIdle.h"
#include "game/controllers/cube/CubeInit.h"
#include "game/controllers/cube/CubeMove.h"
#include "game/controllers/cube/CubeMoveDelete.h"
#include "game/model/StageInfo.h"

namespace Client::Game {

namespace {

// Nearest integer, halves to the even one (the current rounding mode).
int RoundHalfEven(float value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

std::string CubeController::StagePath(int stageId)
{
    std::string path(FileBaseName);
    // `FileBaseName` must contain "{0}", otherwise find returns npos and replace throws. For stage
    // 12 the marker becomes "12".
    path.replace(path.find("{0}"), 3, std::to_string(stageId));
    return path;
}

void CubeController::Initialize()
{
    // These are cleared on each call, which also drops a stored resume point. The states below are
    // registered only the first time.
    currentPosition = 0.0f;
    failedPosition = 0;
    failedHeight = 0;
    if (initalized) {
        return;
    }
    SceneSingleton::Initialize();
    auto& fsm = Framework::FSMManager::Instance();
    using State = CubeActor::State;
    fsm.AddState(std::string(CubeActor::StateName(State::CubeInit)), std::make_unique<CubeInit>());
    fsm.AddState(std::string(CubeActor::StateName(State::CubeIdle)), std::make_unique<CubeIdle>());
    fsm.AddState(std::string(CubeActor::StateName(State::CubeMove)), std::make_unique<CubeMove>());
    fsm.AddState(std::string(CubeActor::StateName(State::CubeFallDelete)), std::make_unique<CubeFallDelete>());
    fsm.AddState(std::string(CubeActor::StateName(State::CubeMoveDelete)), std::make_unique<CubeMoveDelete>());
    initalized = true;
}

Engine::Transform& CubeController::CubeRoot()
{
    // Made on first use. Scrolling moves this one node, so the cubes keep their own places under
    // it.
    if (!cubeRoot) {
        cubeRoot = &Engine::GameObject::Create("CubeRoot", &cachedTransform()).transform();
    }
    return *cubeRoot;
}

void CubeController::Load(int stageId, Callback onCompleted, bool createFirstCube)
{
    const std::string path = StagePath(stageId);
    auto& resources = Framework::ResourceManager::Instance();
    resources.LoadTextAssets({path});
    // Bound to the road: a scene that ends while the map loads must not have
    // it written into its freed controller.
    resources.ResourcesLoaded(
        Engine::Bind(this, [this, stageId, path, onCompleted = std::move(onCompleted), createFirstCube] {
            const std::shared_ptr<Engine::TextAsset> asset
                = Framework::ResourceManager::Instance().Get<Engine::TextAsset>(path);
            if (!asset) {
                _Fail("Stage map [" + path + "] was not found");
                return;
            }
            LoadFromText(stageId, asset->text, onCompleted, createFirstCube);
        }));
}

void CubeController::LoadFromText(int stageId, std::string_view text, Callback onCompleted, bool createFirstCube)
{
    currentPosition = 0.0f;
    CubeRoot().localPosition = Engine::Vector3(0.0f);
    mapDataList.clear();
    // Cubes still standing from an earlier load go back to the pool, so no
    // bucket is lost with them.
    DestroyAllCube();
    if (progressGauge) {
        progressGauge->SetGaugeMovable(true);
        const bool last = Model::StageInfo::Instance().GetCurrentStage() == 129;
        progressGauge->SetText(std::to_string(stageId), last ? "Max" : std::to_string(stageId + 1));
    }

    // Runs after both lists have been emptied, because `_ReadMap` appends to them. A failure has
    // already been reported through `_Fail`, so `onCompleted` is not called.
    if (!_ReadMap(text, StagePath(stageId))) {
        return;
    }

    // The start runway of a continued run is lifted to the resume height.
    const int lift = failedHeight;
    if (lift != 0) {
        for (int x = 0; x < std::min(10, ColumnCount()); ++x) {
            std::vector<CubeType>& column = mapDataList[static_cast<size_t>(x)];
            // The copy is needed because the loop writes upwards in place: with a lift of 2, row 2
            // takes old row 0, which has by then been overwritten with None. Rows pushed past the
            // top are dropped.
            const std::vector<CubeType> original = column;
            for (int h = 0; h < static_cast<int>(column.size()); ++h) {
                const int from = h - lift;
                column[static_cast<size_t>(h)] = from >= 0 && from < static_cast<int>(original.size())
                    ? original[static_cast<size_t>(from)]
                    : CubeType::None;
            }
        }
    }

    if (createFirstCube) {
        for (int c = 0; c <= createPositionOffset; ++c) {
            if (c < ColumnCount()) {
                CreateCube(c, 0);
            } else {
                CreateCubeAfterGoal(c);
            }
        }
    }
    Engine::Log::Info("goalPos : " + std::to_string(goalPosition));
    onCompleted();
}

bool CubeController::_ReadMap(std::string_view text, const std::string& path)
{
    std::unique_ptr<Framework::Tiled::TiledMap> map
        = Framework::Tiled::TiledBase::Load<Framework::Tiled::TiledMap>(text);
    if (!map) {
        _Fail("Stage map [" + path + "] could not be read");
        return false;
    }
    // The reader's lookups report a missing name with its own assertion
    // line; the road adds what it means for the stage.
    const Framework::Tiled::Layer* found = map->GetLayer(std::string(LayerName));
    if (!found) {
        _Fail("Stage map [" + path + "] has no \"cube\" layer");
        return false;
    }
    const Framework::Tiled::Tileset* tileset = map->GetTileset(std::string(TilesetName));
    if (!tileset) {
        _Fail("Stage map [" + path + "] has no \"CubeTiledSheet\" tileset");
        return false;
    }
    const Framework::Tiled::Layer& layer = *found;
    const int firstgid = tileset->firstgid;
    for (int x = 0; x < layer.width; ++x) {
        std::vector<CubeType> column;
        column.reserve(static_cast<size_t>(std::max(layer.height, 0)));
        bool goal = false;
        std::string values;
        // Starting from the last row puts the map's bottom cell at index 0, and `_CreateColumn`
        // later uses that index as the cube's height.
        for (int row = layer.height - 1; row >= 0; --row) {
            // Makes the id relative to the tileset: with firstgid 5, an id of 7 becomes 7 + 1 - 5
            // = 3.
            const int value = layer.GetSerialtileId(x, row) + 1 - firstgid;
            if (value == static_cast<int>(CubeType::Goal)) {
                goalPosition = x;
                goal = true;
            }
            column.push_back(static_cast<CubeType>(value));
            values += std::to_string(value) + ",";
        }
        mapDataList.push_back(std::move(column));
        // Keeps one bucket per map column. `_CreateColumn` fills them later and adds more when the
        // road runs past the map.
        cubeActorList.emplace_back();
        if (goal) {
            break;
        }
        Engine::Log::Debug(values);
    }
    return true;
}

// Reports through both the log and `onLoadFailed`; a load that ends here does not call its
// `onCompleted`.
void CubeController::_Fail(const std::string& reason)
{
    Engine::Log::Error(reason);
    onLoadFailed(reason);
}

// Returns null when the template yields no CubeActor. CubeType::None still makes a standing cube
// here; leaving a gap for it is the work of `_CreateColumn`.
CubeActor* CubeController::_MakeCube(int x, int y, CubeType type)
{
    CubeActor* cube = Framework::ObjectPool::Instance().CreateObject<CubeActor>(cubeTemplate);
    if (!cube) {
        Engine::Log::Error("CubeController: the cube template makes no CubeActor");
        return nullptr;
    }
    cube->Initialize(&CubeRoot(), x, y, type, CubeActor::CubeFadeType::FadeIn);
    return cube;
}

void CubeController::_CreateColumn(int position, const std::vector<CubeType>& column)
{
    if (position < 0) {
        return;
    }
    while (static_cast<int>(cubeActorList.size()) <= position) {
        cubeActorList.emplace_back();
    }
    // A column made again behind the skipped ones is walked again.
    passedColumns = std::min(passedColumns, static_cast<std::size_t>(position));
    auto& bucket = cubeActorList[static_cast<size_t>(position)];
    for (int h = 0; h < static_cast<int>(column.size()); ++h) {
        const CubeType type = column[static_cast<size_t>(h)];
        // A gap gets an empty entry, so in a fresh bucket the index of an entry is its height.
        bucket.emplace_back(type == CubeType::None ? nullptr : _MakeCube(position, h, type));
    }
}

void CubeController::CreateCube(int position, int offset)
{
    // The offset changes which map column is read, not where the cubes stand: position 30 with
    // offset 25 reads map column 55 and fills bucket 30.
    const int index = position + offset;
    if (index < 0 || index >= ColumnCount()) {
        return;
    }
    _CreateColumn(position, mapDataList[static_cast<size_t>(index)]);
}

void CubeController::CreateCubeAfterGoal(int position)
{
    if (mapDataList.empty()) {
        return;
    }
    // The last column read stands in for ground past the end of the map. When a goal was found,
    // that is the goal's own column, as `_ReadMap` stops there.
    _CreateColumn(position, mapDataList.back());
}

// Only raises the fall flag on the cubes. Those of the plain road are picked by world z, those of
// the map by their bucket.
void CubeController::ChangeFallState(int position)
{
    for (const auto& road : cubeRoadList) {
        if (CubeActor* cube = road.Get(); cube && cube->transform().position().z < static_cast<float>(fallPosition)) {
            cube->ExecFall();
        }
    }
    if (position >= 0 && position < static_cast<int>(cubeActorList.size())) {
        for (const auto& entry : cubeActorList[static_cast<size_t>(position)]) {
            if (CubeActor* cube = entry.Get()) {
                cube->ExecFall();
            }
        }
    }
}

void CubeController::OnForwordMove(float speed, bool disableCreate)
{
    // Compares the rounded position before and after the move: going from 2.4 to 2.6 turns 2 into
    // 3, so column 2 falls and column 3 + `createPositionOffset` is made.
    const int a = RoundHalfEven(currentPosition);
    currentPosition += Engine::Time::deltaTime() * speed;
    CubeRoot().localPosition = Engine::Vector3(0.0f, 0.0f, -currentPosition);
    const int d = RoundHalfEven(currentPosition);
    if (a == d) {
        return;
    }
    // However far the road moved this frame, one column falls and one is
    // made.
    ChangeFallState(d - 1);
    if (!disableCreate) {
        if (failedPosition + d + createPositionOffset < ColumnCount()) {
            CreateCube(d + createPositionOffset, failedPosition);
        } else {
            CreateCubeAfterGoal(d + createPositionOffset);
        }
    }
}

float CubeController::Progress() const
{
    if (mapDataList.empty()) {
        return 0.0f;
    }
    // Counts in map columns: 30 scrolled in this attempt plus 20 skipped by resuming, on a map of
    // 200, gives 0.25.
    return (currentPosition + static_cast<float>(failedPosition)) / static_cast<float>(mapDataList.size());
}

void CubeController::OnUpdate(bool isGoaled)
{
    OnForwordMove(DefaultMoveSpeed, isGoaled);
    if (progressGauge) {
        progressGauge->SetProgress(Progress());
    }
    _SkipReleasedColumns();
    for (std::size_t c = passedColumns; c < cubeActorList.size(); ++c) {
        for (const auto& entry : cubeActorList[c]) {
            if (CubeActor* cube = entry.Get()) {
                cube->OnUpdate();
            }
        }
    }
    for (const auto& road : cubeRoadList) {
        if (CubeActor* cube = road.Get()) {
            cube->OnUpdate();
        }
    }
    // Cubes go back in a second pass, once the updates are over. Entries are reset rather than
    // erased, so the others keep their index and the iterators stay valid.
    for (std::size_t c = passedColumns; c < cubeActorList.size(); ++c) {
        auto& bucket = cubeActorList[c];
        for (auto it = bucket.rbegin(); it != bucket.rend(); ++it) {
            if (CubeActor* cube = it->Get(); cube && cube->IsDestory()) {
                _ReturnToPool(cube);
                it->Reset();
            }
        }
    }
    // Plain road cubes that fell away behind the runner go back too; left in
    // the list they would fall for ever.
    _ReleaseFallenRoad();
}

void CubeController::_SkipReleasedColumns()
{
    // Columns are only ever made ahead of the road, so one behind it that
    // has given all its cubes back stays empty.
    const auto behind = static_cast<std::size_t>(std::max(0, RoundHalfEven(currentPosition) - 1));
    const std::size_t limit = std::min(behind, cubeActorList.size());
    while (passedColumns < limit) {
        const auto& bucket = cubeActorList[passedColumns];
        const auto live = [](const Engine::Ref<CubeActor>& entry) { return static_cast<bool>(entry); };
        if (std::any_of(bucket.begin(), bucket.end(), live)) {
            break;
        }
        ++passedColumns;
    }
}

void CubeController::_ReleaseFallenRoad()
{
    std::erase_if(cubeRoadList, [this](const Engine::Ref<CubeActor>& road) {
        CubeActor* cube = road.Get();
        if (cube && cube->IsDestory()) {
            _ReturnToPool(cube);
            return true;
        }
        // References whose cube no longer exists are dropped from the list as well.
        return cube == nullptr;
    });
}

bool CubeController::IsGoal() const
{
    // Both sides are map columns: with the goal at 180 and a run resumed at 60, it is reached when
    // `currentPosition` is 120.
    return currentPosition + static_cast<float>(failedPosition) >= static_cast<float>(goalPosition);
}

int CubeController::_TopOf(const std::vector<CubeType>& column)
{
    for (int h = static_cast<int>(column.size()) - 1; h >= 0; --h) {
        if (column[static_cast<size_t>(h)] != CubeType::None) {
            return h;
        }
    }
    // Stands for a column that is empty or holds only gaps; 0 is the height of a real cube.
    return -1;
}

void CubeController::OnFailed()
{
    if (progressGauge) {
        progressGauge->SetGaugeMovable(false);
    }
    // Goes ten columns back from the point of failure: 35.6 with `failedPosition` 0 gives index
    // 25, and the height is then probed at column 34, just behind the runner.
    const int index = static_cast<int>(std::floor(currentPosition + static_cast<float>(failedPosition) - 10.0f));
    if (index < failedPosition) {
        // Failed within the first ten columns of this attempt: resume where
        // this attempt resumed.
        return;
    }
    failedPosition = index;
    const int probe = index + 9;
    failedHeight = probe >= 0 && probe < ColumnCount() ? _TopOf(mapDataList[static_cast<size_t>(probe)]) : -1;
    if (failedHeight <= 0) {
        Engine::Log::Info("not found cube");
        // Looks further ahead when the probed column is a gap. From index 25 with columns 34 to 36
        // empty and a top of 2 in column 37, a ends at 3, so `failedPosition` becomes 28 and
        // `failedHeight` 2.
        for (int a = 1; index + 9 + a < ColumnCount(); ++a) {
            const int top = _TopOf(mapDataList[static_cast<size_t>(index + 9 + a)]);
            if (top >= 0) {
                failedHeight = top;
            }
            if (failedHeight >= 0) {
                failedPosition += a;
                break;
            }
        }
    }
}

// Accepts null, since a reference may no longer have its cube. The caller's reference is left as
// it is, so callers reset or drop theirs to avoid returning one object twice.
void CubeController::_ReturnToPool(CubeActor* cube)
{
    if (cube) {
        cube->Destory();
        Framework::ObjectPool::Instance().DestroyPool(&cube->gameObject());
    }
}

// Empties the map's columns only. The cubes in `cubeRoadList` stay, so a plain road outlives a map
// load until they fall away or `DestroyCubeRoad` runs.
void CubeController::DestroyAllCube()
{
    for (auto& bucket : cubeActorList) {
        for (auto& entry : bucket) {
            _ReturnToPool(entry.Get());
        }
    }
    cubeActorList.clear();
    passedColumns = 0;
}

void CubeController::InitCubeRoad()
{
    currentPosition = 0.0f;
    for (int c = 0; c <= createPositionOffset; ++c) {
        // None goes straight to `_MakeCube`, so these are real cubes at height 0 without a visual
        // offset, not gaps.
        if (CubeActor* cube = _MakeCube(c, 0, CubeType::None)) {
            cubeRoadList.emplace_back(cube);
        }
    }
    initializedRoad = true;
    if (progressGauge) {
        progressGauge->ResetProgress(1.0f);
        progressGauge->SetGaugeMovable(false);
    }
}

void CubeController::CreateCubeRoad()
{
    // Does nothing before `InitCubeRoad` has run or after `DestroyCubeRoad`.
    if (!initializedRoad) {
        return;
    }
    const int a = RoundHalfEven(currentPosition);
    currentPosition += Engine::Time::deltaTime() * DefaultMoveSpeed;
    CubeRoot().localPosition = Engine::Vector3(0.0f, 0.0f, -currentPosition);
    const int d = RoundHalfEven(currentPosition);
    if (a != d) {
        ChangeFallState(d - 1);
        // The new cube joins `cubeRoadList` and no bucket, so `ChangeFallState` finds it later by
        // its world z.
        if (CubeActor* cube = _MakeCube(d + createPositionOffset, 0, CubeType::Normal)) {
            cubeRoadList.emplace_back(cube);
        }
    }
    for (const auto& road : cubeRoadList) {
        if (CubeActor* cube = road.Get()) {
            cube->OnUpdate();
        }
    }
    _ReleaseFallenRoad();
}

void CubeController::DestroyCubeRoad()
{
    for (auto& road : cubeRoadList) {
        _ReturnToPool(road.Get());
    }
    cubeRoadList.clear();
    initializedRoad = false;
}

void CubeController::ConnectRoadBehindStart()
{
    // Moves the root's scroll into the cubes' own places: with the root at z = -12.4, r is -12 and
    // a cube at 15 goes to 3. They line up once `LoadFromText` puts the root back at zero, so this
    // has to run before that reset; afterwards r would be zero and the cubes would stay at 15.
    const Engine::Vector3 r = glm::ceil(CubeRoot().localPosition);
    for (const auto& road : cubeRoadList) {
        if (CubeActor* cube = road.Get()) {
            Engine::Vector3& place = cube->cachedTransform().localPosition;
            place = glm::ceil(place) + r;
            // Both are needed, because `SetAlpha` changes the material colour but not the `alpha`
            // field.
            cube->alpha = 1.0f;
            cube->SetAlpha(1.0f);
        }
    }
}

} // namespace Client::Game
