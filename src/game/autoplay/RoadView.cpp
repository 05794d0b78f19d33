#include "game/autoplay/RoadView.h"

#include <algorithm>
#include <cmath>

#include "game/autoplay/Rounding.h"
#include "game/controllers/cube/CubeActor.h"
#include "game/controllers/cube/CubeController.h"

namespace Client::Game {

namespace {

bool _Solid(const CubeActor& cube)
{
    // Cubes falling away behind the runner hold nothing up any more.
    return cube.gameObject().activeInHierarchy() && cube.currentState != CubeActor::State::CubeFallDelete;
}

/// The start offset and motion of a freshly made cube of `type`.
RoadView::Cube _Fresh(int column, int height, CubeType type, float appearsIn)
{
    RoadView::Cube cube;
    cube.column = column;
    cube.height = height;
    cube.appearsIn = appearsIn;
    switch (type) {
    case CubeType::Left:
        cube.offsetX = -10.5f;
        cube.velocityX = RoadView::CubeSpeed;
        break;
    case CubeType::Right:
        cube.offsetX = 10.5f;
        cube.velocityX = -RoadView::CubeSpeed;
        break;
    case CubeType::Down:
        cube.offsetY = -9.0f;
        cube.velocityY = RoadView::CubeSpeed;
        cube.stopsAtPlace = true;
        break;
    case CubeType::Up:
        cube.offsetY = 9.0f;
        cube.velocityY = -RoadView::CubeSpeed;
        cube.stopsAtPlace = true;
        break;
    default:
        break;
    }
    return cube;
}

} // namespace

bool RoadView::Cube::At(float seconds, float& x, float& y) const
{
    const float t = seconds - appearsIn;
    if (t < 0.0f) {
        return false;
    }
    float ox = offsetX + velocityX * t;
    float oy = offsetY + velocityY * t;
    if (stopsAtPlace && std::abs(velocityY * t) >= std::abs(offsetY)) {
        oy = 0.0f;
    }
    x = ox;
    y = static_cast<float>(height) + oy;
    return true;
}

bool RoadView::Cube::Resting() const
{
    return appearsIn <= 0.0f && offsetX == 0.0f && offsetY == 0.0f && velocityX == 0.0f && velocityY == 0.0f
        && height >= 0 && height <= MaxRestingHeight;
}

void RoadView::Add(const Cube& cube)
{
    const int index = cube.column - firstColumn;
    if (index < 0) {
        return;
    }
    if (index >= static_cast<int>(columns.size())) {
        columns.resize(static_cast<size_t>(index) + 1);
    }
    Column& column = columns[static_cast<size_t>(index)];
    if (cube.Resting()) {
        column.resting |= std::uint64_t{1} << cube.height;
    } else {
        column.changing.push_back(cube);
    }
}

void RoadView::_Clear(int first, int count)
{
    firstColumn = first;
    columns.resize(static_cast<size_t>(count));
    for (Column& column : columns) {
        column.resting = 0;
        column.changing.clear();
    }
    made.assign(static_cast<size_t>(count), 0);
}

RoadView RoadView::Capture(const CubeController& road)
{
    RoadView view;
    view.Refresh(road);
    return view;
}

void RoadView::Refresh(const CubeController& road)
{
    currentPosition = road.currentPosition;
    const int near = static_cast<int>(std::floor(road.currentPosition)) - 2;
    const int far = static_cast<int>(std::floor(road.currentPosition)) + std::max(columnsAhead, 0);
    _Clear(near, far - near + 1);

    auto addLive = [&](const CubeActor& cube, int column, int height) {
        if (column < near || column > far) {
            return;
        }
        Cube seen = _Fresh(column, height, cube.type, 0.0f);
        // A moving cube is wherever it has got to; one at rest has arrived.
        const bool moving = cube.currentState == CubeActor::State::CubeMove
            || cube.currentState == CubeActor::State::CubeMoveDelete || cube.currentState == CubeActor::State::CubeInit;
        if (moving) {
            seen.offsetX = cube.objectOffsetPosition.x;
            seen.offsetY = cube.objectOffsetPosition.y;
        } else {
            seen = _Fresh(column, height, CubeType::Normal, 0.0f);
        }
        Add(seen);
        made[static_cast<size_t>(column - near)] = 1;
    };

    // A cube stands in the bucket of its own column, so only the buckets in
    // sight are read (the road keeps one for every column it has passed).
    const int buckets = static_cast<int>(road.cubeActorList.size());
    for (int column = std::max(near, 0); column <= far && column < buckets; ++column) {
        made[static_cast<size_t>(column - near)] = 1; // an existing bucket, even an empty one
        for (const auto& ref : road.cubeActorList[static_cast<size_t>(column)]) {
            if (const CubeActor* cube = ref.Get(); cube && _Solid(*cube)) {
                addLive(*cube, RoundHalfAway(cube->colliderPosition.z), RoundHalfAway(cube->colliderPosition.y));
            }
        }
    }
    for (const auto& ref : road.cubeRoadList) {
        if (const CubeActor* cube = ref.Get(); cube && _Solid(*cube)) {
            const auto& p = cube->transform().localPosition;
            const int column = RoundHalfAway(p.z);
            if (column >= near && column <= far) {
                Add(_Fresh(column, RoundHalfAway(p.y), CubeType::Normal, 0.0f));
            }
        }
    }

    // Columns not made yet: the map as the road will lay it, each column
    // made when the road has come within ten columns of it (copies of the
    // goal column after the goal).
    const int mapColumns = static_cast<int>(road.mapDataList.size());
    for (int column = std::max(near, 0); column <= far && mapColumns > 0; ++column) {
        if (made[static_cast<size_t>(column - near)]) {
            continue;
        }
        const float madeAt = static_cast<float>(column - CubeController::createPositionOffset) - 0.5f;
        const float appearsIn = std::max(0.0f, (madeAt - road.currentPosition) / CubeSpeed);
        const int source = std::min(column + road.failedPosition, mapColumns - 1);
        const auto& cells = road.mapDataList[static_cast<size_t>(source)];
        for (size_t h = 0; h < cells.size(); ++h) {
            if (cells[h] != CubeType::None) {
                Add(_Fresh(column, static_cast<int>(h), cells[h], appearsIn));
            }
        }
    }
}

const RoadView::Column& RoadView::ColumnAt(int column) const
{
    const auto index = static_cast<size_t>(column - firstColumn);
    // One unsigned comparison covers both ends.
    return index < columns.size() ? columns[index] : empty;
}

} // namespace Client::Game
