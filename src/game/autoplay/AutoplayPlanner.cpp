#include "game/autoplay/AutoplayPlanner.h"

#include <algorithm>
#include <cmath>

namespace Client::Game {

namespace {
// A tap is a press and a release: the next one needs a frame in between.
constexpr int FramesBetweenTaps = 3;
} // namespace

std::uint64_t AutoplayPlanner::_Key(const RunnerModel& s, int frame, int sinceTap) const
{
    const auto q = [](float v, float scale) { return static_cast<std::uint64_t>(std::lround(v * scale) & 0xFFFF); };
    return static_cast<std::uint64_t>(frame & 0xFF) | static_cast<std::uint64_t>(s.mode) << 8 |
        static_cast<std::uint64_t>(std::min(sinceTap, 3)) << 11 | static_cast<std::uint64_t>(s.grounded) << 13 |
        q(s.y, 100.0f) << 14 | q(s.vy, 20.0f) << 30 | q(s.timer, 60.0f) << 46;
}

bool AutoplayPlanner::_Safe(
    const RunnerModel& state, const RoadView& road, float dt, int frame, int sinceTap, bool held)
{
    deepest = std::max(deepest, frame);
    if (frame > horizon) {
        return true;
    }
    const std::uint64_t key = _Key(state, frame, sinceTap) ^ (held ? 1ULL << 63 : 0ULL);
    if (dead.count(key) > 0) {
        return false;
    }
    // Waiting first: the search prefers the latest tap that still works.
    {
        RunnerModel next = state;
        if (next.Step(road, dt, held, false) && _Safe(next, road, dt, frame + 1, sinceTap + 1, false)) {
            return true;
        }
    }
    if (sinceTap >= FramesBetweenTaps && state.CanTap(dt)) {
        RunnerModel next = state;
        // A tap holds the touch in its frame and in the frame of the release.
        if (next.Step(road, dt, true, true) && _Safe(next, road, dt, frame + 1, 1, true)) {
            return true;
        }
    }
    dead.insert(key);
    return false;
}

bool AutoplayPlanner::ShouldTap(const RunnerModel& runner, const RoadView& road, float dt, int lastTapFrames)
{
    dead.clear();
    deepest = 0;
    const bool held = lastTapFrames == 1;
    RunnerModel wait = runner;
    if (wait.Step(road, dt, held, false) && _Safe(wait, road, dt, 2, lastTapFrames + 1, false)) {
        lastSurvived = horizon;
        return false;
    }
    if (lastTapFrames >= FramesBetweenTaps && runner.CanTap(dt)) {
        RunnerModel tap = runner;
        if (tap.Step(road, dt, true, true) && _Safe(tap, road, dt, 2, 1, true)) {
            lastSurvived = horizon;
            return true;
        }
        // No way through either way: tapping is the better gamble.
        lastSurvived = deepest;
        return true;
    }
    lastSurvived = deepest;
    return false;
}

} // namespace Client::Game
