#include "game/autoplay/RoadMemory.h"

#include <algorithm>
#include <cmath>

namespace Client::Game {

namespace {

// The road moves its cubes by whole frames of the same motion the view
// predicts; anything off by more than this is a change, not rounding.
constexpr float PlaceTolerance = 1e-4f;
constexpr float TimeTolerance = 1e-4f;

/// The same cube, seen `since` seconds apart: same place and motion, there
/// from the same moment, and at the same spot at every moment after.
bool _SameCube(const RoadView::Cube& before, float since, const RoadView::Cube& now)
{
    if (before.column != now.column || before.height != now.height || before.stopsAtPlace != now.stopsAtPlace
        || before.velocityX != now.velocityX || before.velocityY != now.velocityY) {
        return false;
    }
    const float appearedBefore = std::max(0.0f, before.appearsIn - since);
    const float appearedNow = std::max(0.0f, now.appearsIn);
    if (std::abs(appearedBefore - appearedNow) > TimeTolerance) {
        return false;
    }
    // Both offsets carried to the moment `now` was seen.
    const float movedFor = since - before.appearsIn;
    const float xBefore = before.offsetX + before.velocityX * movedFor;
    const float yBefore = before.offsetY + before.velocityY * movedFor;
    const float xNow = now.offsetX - now.velocityX * now.appearsIn;
    const float yNow = now.offsetY - now.velocityY * now.appearsIn;
    return std::abs(xBefore - xNow) <= PlaceTolerance && std::abs(yBefore - yNow) <= PlaceTolerance;
}

/// A cube at rest at its place `since` seconds on (arrived, or made there):
/// the road shows it among the resting ones by then.
bool _SettledBy(const RoadView::Cube& cube, float since)
{
    if (cube.height < 0 || cube.height > RoadView::MaxRestingHeight || cube.velocityX != 0.0f || cube.offsetX != 0.0f) {
        return false;
    }
    float x = 0.0f;
    float y = 0.0f;
    return cube.At(since, x, y) && y == static_cast<float>(cube.height)
        && (cube.velocityY == 0.0f || cube.stopsAtPlace);
}

} // namespace

void RoadMemory::Forget()
{
    for (Kept& slot : kept) {
        slot.column = INT_MIN;
    }
}

void RoadMemory::Remember(const RoadView& road, int from, int to, float now)
{
    for (int column = from; column <= to; ++column) {
        Kept& slot = _Slot(column);
        slot.column = column;
        slot.seenAt = now;
        slot.cubes = road.ColumnAt(column);
    }
}

bool RoadMemory::Matches(const RoadView& road, int from, int to, float now)
{
    if (to - from + 1 > Span) {
        return false;
    }
    for (int column = from; column <= to; ++column) {
        const Kept& slot = _Slot(column);
        if (slot.column != column) {
            Remember(road, column, column, now);
        } else if (!_Agrees(slot, road.ColumnAt(column), now)) {
            return false;
        }
    }
    return true;
}

bool RoadMemory::_Agrees(const Kept& before, const RoadView::Column& now, float at)
{
    const float since = at - before.seenAt;
    std::uint64_t resting = before.cubes.resting;
    auto seen = now.changing.begin();
    for (const RoadView::Cube& cube : before.cubes.changing) {
        if (_SettledBy(cube, since)) {
            resting |= std::uint64_t{1} << cube.height;
        } else if (seen == now.changing.end() || !_SameCube(cube, since, *seen++)) {
            return false;
        }
    }
    return seen == now.changing.end() && resting == now.resting;
}

} // namespace Client::Game
