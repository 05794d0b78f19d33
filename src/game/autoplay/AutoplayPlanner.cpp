#include "game/autoplay/AutoplayPlanner.h"

#include <algorithm>
#include <cmath>

#include "game/autoplay/Rounding.h"

namespace Client::Game {

namespace {
// A tap is a press and a release: the next one needs a frame in between.
constexpr int FramesBetweenTaps = 3;
// How far the runner may be from where the plan put it and still follow
// it: rounding, well inside the model's own margins.
constexpr float StateTolerance = 1e-4f;

constexpr float ReachRounding = 1e-3f;

bool _Near(float a, float b)
{
    return std::abs(a - b) <= StateTolerance;
}
} // namespace

std::uint64_t AutoplayPlanner::_Key(const RunnerModel& s, int frame, int sinceTap) const
{
    const auto q = [](float v, float scale) { return static_cast<std::uint64_t>(RoundHalfAway(v * scale) & 0xFFFF); };
    return static_cast<std::uint64_t>(frame & 0xFF) | static_cast<std::uint64_t>(s.mode) << 8
        | static_cast<std::uint64_t>(std::min(sinceTap, 3)) << 11 | static_cast<std::uint64_t>(s.grounded) << 13
        | q(s.y, 100.0f) << 14 | q(s.vy, 20.0f) << 30 | q(s.timer, 60.0f) << 46;
}

bool AutoplayPlanner::_Safe(
    const RunnerModel& state, const RoadView& road, float dt, int frame, int sinceTap, bool held)
{
    deepest = std::max(deepest, frame);
    if (frame > horizon) {
        return true;
    }
    const std::uint64_t key = _Key(state, frame, sinceTap) ^ (held ? 1ULL << 63 : 0ULL);
    if (dead.Contains(key)) {
        return false;
    }
    // The way through is written down as the search returns along it.
    PlanStep& step = plan[static_cast<std::size_t>(frame - 1)];
    // Waiting first: the search prefers the latest tap that still works.
    {
        RunnerModel next = state;
        if (next.Step(road, dt, held, false) && _Safe(next, road, dt, frame + 1, sinceTap + 1, false)) {
            step = PlanStep{next, false, sinceTap + 1};
            return true;
        }
    }
    if (sinceTap >= FramesBetweenTaps && state.CanTap(dt)) {
        RunnerModel next = state;
        // A tap holds the touch in its frame and in the frame of the release.
        if (next.Step(road, dt, true, true) && _Safe(next, road, dt, frame + 1, 1, true)) {
            step = PlanStep{next, true, 1};
            return true;
        }
    }
    dead.Insert(key);
    return false;
}

bool AutoplayPlanner::_Search(const RunnerModel& runner, const RoadView& road, float dt, int lastTapFrames)
{
    dead.Clear();
    deepest = 0;
    plan.assign(static_cast<std::size_t>(std::max(horizon, 1)), PlanStep{});
    next = 0;
    planned = false;
    const bool held = lastTapFrames == 1;
    RunnerModel wait = runner;
    if (wait.Step(road, dt, held, false) && _Safe(wait, road, dt, 2, lastTapFrames + 1, false)) {
        plan[0] = PlanStep{wait, false, lastTapFrames + 1};
        _Keep(road, dt);
        lastSurvived = horizon;
        return false;
    }
    if (lastTapFrames >= FramesBetweenTaps && runner.CanTap(dt)) {
        RunnerModel tap = runner;
        if (tap.Step(road, dt, true, true) && _Safe(tap, road, dt, 2, 1, true)) {
            plan[0] = PlanStep{tap, true, 1};
            _Keep(road, dt);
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

void AutoplayPlanner::_Keep(const RoadView& road, float dt)
{
    planned = true;
    planDt = dt;
    clock = 0.0f;
    seen.Forget();
    seen.Remember(road, _FirstColumn(plan.front().state), _LastColumn(plan.back().state), clock);
}

// The columns within reach (and a hair more, for rounding): the column just
// behind falls away as the road passes it, and a plan that no longer
// touches it stays good.
int AutoplayPlanner::_FirstColumn(const RunnerModel& state) const
{
    return static_cast<int>(std::floor(state.roadPosition - state.Reach() - ReachRounding)) + 1;
}

int AutoplayPlanner::_LastColumn(const RunnerModel& state) const
{
    return static_cast<int>(std::ceil(state.roadPosition + state.Reach() + ReachRounding)) - 1;
}

bool AutoplayPlanner::_AsPlanned(const RunnerModel& runner, const PlanStep& planned, int lastTapFrames) const
{
    const RunnerModel& p = planned.state;
    return runner.mode == p.mode && runner.grounded == p.grounded && _Near(runner.y, p.y) && _Near(runner.vy, p.vy)
        && _Near(runner.timer, p.timer) && _Near(runner.roadPosition, p.roadPosition) && runner.x == p.x
        && runner.z == p.z && runner.gravity == p.gravity && runner.jumpSpeed == p.jumpSpeed
        && runner.jumpGravityScale == p.jumpGravityScale && runner.doubleJumpDelay == p.doubleJumpDelay
        && runner.landingSeconds == p.landingSeconds && runner.roadSpeed == p.roadSpeed && runner.radius == p.radius
        && runner.height == p.height &&
        // What the plan's next frames read of the touch: held, and whether
        // a new tap may begin.
        (lastTapFrames == 1) == (planned.sinceTap == 1)
        && std::min(lastTapFrames, FramesBetweenTaps) == std::min(planned.sinceTap, FramesBetweenTaps);
}

bool AutoplayPlanner::_Carry(const RunnerModel& runner, const RoadView& road, float dt, int lastTapFrames)
{
    if (!planned || dt != planDt || plan.size() - next != static_cast<std::size_t>(horizon) || horizon < 2) {
        return false;
    }
    // A tap now must be the full search's answer: only it knows that
    // waiting leaves no way through.
    if (plan[next + 1].tap) {
        return false;
    }
    const bool unchanged = _AsPlanned(runner, plan[next], lastTapFrames)
        && seen.Matches(road, _FirstColumn(runner), _LastColumn(plan.back().state), clock);
    next += 1;
    if (!unchanged && !_Replay(runner, road, dt, lastTapFrames)) {
        planned = false;
        return false;
    }
    if (!_Extend(road, dt)) {
        planned = false;
        return false;
    }
    if (next > plan.size() / 2) {
        plan.erase(plan.begin(), plan.begin() + static_cast<std::ptrdiff_t>(next));
        next = 0;
    }
    lastSurvived = horizon;
    return true;
}

bool AutoplayPlanner::_Replay(const RunnerModel& runner, const RoadView& road, float dt, int lastTapFrames)
{
    // The plan's taps from the runner as it is, on the road as it is: the
    // states are made anew, on this frame's clock.
    RunnerModel state = runner;
    int sinceTap = lastTapFrames;
    bool held = lastTapFrames == 1;
    for (std::size_t i = next; i < plan.size(); ++i) {
        const bool tap = plan[i].tap;
        if (tap && !(sinceTap >= FramesBetweenTaps && state.CanTap(dt))) {
            return false;
        }
        if (!state.Step(road, dt, tap || held, tap)) {
            return false;
        }
        sinceTap = tap ? 1 : sinceTap + 1;
        held = tap;
        plan[i] = PlanStep{state, tap, sinceTap};
    }
    clock = 0.0f;
    seen.Forget();
    seen.Remember(road, _FirstColumn(runner), _LastColumn(state), clock);
    return true;
}

bool AutoplayPlanner::_Extend(const RoadView& road, float dt)
{
    // The frame the horizon now reaches: waiting first, as the search does.
    const PlanStep& last = plan.back();
    RunnerModel from = last.state;
    from.elapsed -= clock;
    PlanStep added;
    if (RunnerModel wait = from; wait.Step(road, dt, last.tap, false)) {
        added = PlanStep{wait, false, last.sinceTap + 1};
    } else if (RunnerModel tap = from;
               last.sinceTap >= FramesBetweenTaps && from.CanTap(dt) && tap.Step(road, dt, true, true)) {
        added = PlanStep{tap, true, 1};
    } else {
        return false;
    }
    seen.Remember(road, _LastColumn(last.state) + 1, _LastColumn(added.state), clock);
    added.state.elapsed += clock;
    plan.push_back(added);
    return true;
}

bool AutoplayPlanner::ShouldTap(const RunnerModel& runner, const RoadView& road, float dt, int lastTapFrames)
{
    clock += dt;
    lastReused = _Carry(runner, road, dt, lastTapFrames);
    if (lastReused) {
        return false;
    }
    return _Search(runner, road, dt, lastTapFrames);
}

} // namespace Client::Game
