#include "game/autoplay/RoadView.h"

#include <algorithm>
#include <cmath>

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
    case CubeType::Left: cube.offsetX = -10.5f; cube.velocityX = RoadView::CubeSpeed; break;
    case CubeType::Right: cube.offsetX = 10.5f; cube.velocityX = -RoadView::CubeSpeed; break;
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
    default: break;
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

void RoadView::Add(const Cube& cube)
{
    const int index = cube.column - firstColumn;
    if (index < 0) {
        return;
    }
    if (index >= static_cast<int>(columns.size())) {
        columns.resize(static_cast<size_t>(index) + 1);
    }
    columns[static_cast<size_t>(index)].push_back(cube);
}

RoadView RoadView::Capture(const CubeController& road)
{
    RoadView view;
    view.currentPosition = road.currentPosition;
    const int near = static_cast<int>(std::floor(road.currentPosition)) - 2;
    const int far = static_cast<int>(std::floor(road.currentPosition)) + 30;
    view.firstColumn = near;
    view.columns.assign(static_cast<size_t>(far - near + 1), {});
    std::vector<bool> live(view.columns.size(), false);

    auto addLive = [&](const CubeActor& cube, int column, int height) {
        if (column < near || column > far) {
            return;
        }
        Cube seen = _Fresh(column, height, cube.type, 0.0f);
        // A moving cube is wherever it has got to; one at rest has arrived.
        const bool moving = cube.currentState == CubeActor::State::CubeMove ||
            cube.currentState == CubeActor::State::CubeMoveDelete || cube.currentState == CubeActor::State::CubeInit;
        if (moving) {
            seen.offsetX = cube.objectOffsetPosition.x;
            seen.offsetY = cube.objectOffsetPosition.y;
        } else {
            seen = _Fresh(column, height, CubeType::Normal, 0.0f);
        }
        view.Add(seen);
        live[static_cast<size_t>(column - near)] = true;
    };

    for (size_t c = 0; c < road.cubeActorList.size(); ++c) {
        const int column = static_cast<int>(c);
        if (column >= near && column <= far) {
            live[c - static_cast<size_t>(near)] = true; // an existing bucket, even an empty one
        }
        for (const auto& ref : road.cubeActorList[c]) {
            if (const CubeActor* cube = ref.Get(); cube && _Solid(*cube)) {
                addLive(*cube, static_cast<int>(std::lround(cube->colliderPosition.z)),
                    static_cast<int>(std::lround(cube->colliderPosition.y)));
            }
        }
    }
    for (const auto& ref : road.cubeRoadList) {
        if (const CubeActor* cube = ref.Get(); cube && _Solid(*cube)) {
            const auto& p = cube->transform().localPosition;
            const int column = static_cast<int>(std::lround(p.z));
            if (column >= near && column <= far) {
                view.Add(_Fresh(column, static_cast<int>(std::lround(p.y)), CubeType::Normal, 0.0f));
            }
        }
    }

    // Columns not made yet: the map as the road will lay it, each column
    // made when the road has come within ten columns of it (copies of the
    // goal column after the goal).
    const int mapColumns = static_cast<int>(road.mapDataList.size());
    for (int column = std::max(near, 0); column <= far && mapColumns > 0; ++column) {
        if (live[static_cast<size_t>(column - near)]) {
            continue;
        }
        const float madeAt = static_cast<float>(column - CubeController::createPositionOffset) - 0.5f;
        const float appearsIn = std::max(0.0f, (madeAt - road.currentPosition) / CubeSpeed);
        const int source = std::min(column + road.failedPosition, mapColumns - 1);
        const auto& cells = road.mapDataList[static_cast<size_t>(source)];
        for (size_t h = 0; h < cells.size(); ++h) {
            if (cells[h] != CubeType::None) {
                view.Add(_Fresh(column, static_cast<int>(h), cells[h], appearsIn));
            }
        }
    }
    return view;
}

const std::vector<RoadView::Cube>& RoadView::Cubes(int column) const
{
    const int index = column - firstColumn;
    if (index < 0 || index >= static_cast<int>(columns.size())) {
        return empty;
    }
    return columns[static_cast<size_t>(index)];
}

} // namespace Client::Game
