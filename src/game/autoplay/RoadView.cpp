#include "game/autoplay/RoadView.h"

#include <algorithm>
#include <cmath>

#include "game/controllers/cube/CubeActor.h"
#include "game/controllers/cube/CubeController.h"

namespace Client::Game {

namespace {

bool _Solid(const CubeActor& cube)
{
    // Cubes that are falling away behind the runner hold nothing up any more.
    return cube.gameObject().activeInHierarchy() && cube.currentState != CubeActor::State::CubeFallDelete &&
        cube.currentState != CubeActor::State::CubeMoveDelete;
}

} // namespace

RoadView RoadView::Capture(const CubeController& road)
{
    RoadView view;
    view.currentPosition = road.currentPosition;
    const int near = static_cast<int>(std::floor(road.currentPosition)) - 2;
    const int far = static_cast<int>(std::floor(road.currentPosition)) + 40;
    view.firstColumn = near;
    view.columns.assign(static_cast<size_t>(far - near + 1), {});
    std::vector<bool> live(view.columns.size(), false);

    auto add = [&view, &live, near, far](int column, int height) {
        if (column < near || column > far) {
            return;
        }
        auto& heights = view.columns[static_cast<size_t>(column - near)];
        if (std::find(heights.begin(), heights.end(), height) == heights.end()) {
            heights.push_back(height);
        }
        live[static_cast<size_t>(column - near)] = true;
    };

    for (size_t c = 0; c < road.cubeActorList.size(); ++c) {
        for (const auto& ref : road.cubeActorList[c]) {
            if (const CubeActor* cube = ref.Get(); cube && _Solid(*cube)) {
                add(static_cast<int>(std::lround(cube->colliderPosition.z)),
                    static_cast<int>(std::lround(cube->colliderPosition.y)));
            }
        }
        // A bucket that exists is on the road, even when it is a gap.
        if (static_cast<int>(c) >= near && static_cast<int>(c) <= far) {
            live[c - static_cast<size_t>(near)] = true;
        }
    }
    for (const auto& ref : road.cubeRoadList) {
        if (const CubeActor* cube = ref.Get(); cube && _Solid(*cube)) {
            const auto& p = cube->transform().localPosition;
            add(static_cast<int>(std::lround(p.z)), static_cast<int>(std::lround(p.y)));
        }
    }

    // Columns not made yet: the map as the road will lay it (copies of the
    // goal column after the goal).
    const int mapColumns = static_cast<int>(road.mapDataList.size());
    for (int column = std::max(near, 0); column <= far && mapColumns > 0; ++column) {
        if (live[static_cast<size_t>(column - near)]) {
            continue;
        }
        const int source = std::min(column + road.failedPosition, mapColumns - 1);
        const auto& cells = road.mapDataList[static_cast<size_t>(source)];
        for (size_t h = 0; h < cells.size(); ++h) {
            if (cells[h] != CubeType::None) {
                add(column, static_cast<int>(h));
            }
        }
    }
    return view;
}

const std::vector<int>& RoadView::Heights(int column) const
{
    const int index = column - firstColumn;
    if (index < 0 || index >= static_cast<int>(columns.size())) {
        return empty;
    }
    return columns[static_cast<size_t>(index)];
}

} // namespace Client::Game
