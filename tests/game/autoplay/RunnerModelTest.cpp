#include "game/autoplay/RunnerModel.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/autoplay/AutoplayPlanner.h"
#include "game/autoplay/RoadView.h"

namespace {

using Client::Game::AutoplayPlanner;
using Client::Game::RoadView;
using Client::Game::RunnerModel;

constexpr float Frame = 1.0f / 60.0f;

/// A road of one-cube columns with the given tops (a height of -1 is a gap).
RoadView _Road(const std::vector<int>& heights)
{
    RoadView road;
    road.firstColumn = 0;
    for (int c = 0; c < static_cast<int>(heights.size()); ++c) {
        for (int h = 0; h <= heights[static_cast<size_t>(c)]; ++h) {
            road.Add(RoadView::Cube{c, h});
        }
    }
    return road;
}

RunnerModel _Standing(float roadPosition)
{
    RunnerModel runner;
    runner.y = 0.5f;
    runner.roadPosition = roadPosition;
    return runner;
}

TEST(RunnerModel, JumpReachMatchesTheRunner)
{
    // 9 up under 1.7 x 12: about 1.9 units high and 52 frames in the air.
    const RoadView flat = _Road(std::vector<int>(40, 0));
    RunnerModel runner = _Standing(2.0f);
    ASSERT_TRUE(runner.Step(flat, Frame, true, true));
    float top = runner.y;
    int airborne = 0;
    for (int k = 0; k < 200 && (runner.mode != RunnerModel::Mode::Run || airborne == 0); ++k) {
        ASSERT_TRUE(runner.Step(flat, Frame, false, false));
        top = std::max(top, runner.y);
        airborne += 1;
    }
    EXPECT_NEAR(top - 0.5f, 1.91f, 0.05f);
    EXPECT_NEAR(airborne, 52, 2);
}

struct FootingCase {
    const char* name;
    std::vector<int> road; // column tops
    float z; // the runner's place along the road
    float from; // the road's position at first
    float lostBy; // the runner's road position by which its footing is gone
};

void PrintTo(const FootingCase& c, std::ostream* out)
{
    *out << c.name;
}

class RunnerFooting : public ::testing::TestWithParam<FootingCase> { };

// Left alone the runner keeps its footing only while a cube top is under
// its middle: past an edge the rounded bottom rolls off, and a column the
// road has dropped holds nothing, wherever the runner stands.
TEST_P(RunnerFooting, TheRunnerLosesItsFootingWhereTheRealOneDoes)
{
    const FootingCase& c = GetParam();
    const RoadView road = _Road(c.road);
    RunnerModel runner = _Standing(c.from + c.z);
    runner.z = c.z;
    runner.y = static_cast<float>(c.road[static_cast<size_t>(std::lround(runner.roadPosition))]) + 0.5f;
    bool footing = true;
    for (int k = 0; k < 200 && footing; ++k) {
        const float at = runner.roadPosition;
        footing = runner.Step(road, Frame, false, false) && runner.grounded;
        if (footing) {
            EXPECT_LT(at, c.lostBy) << c.name << ": still standing";
        }
    }
    EXPECT_FALSE(footing) << c.name;
    EXPECT_GE(runner.roadPosition, c.lostBy) << c.name << ": lost too early";
}

INSTANTIATE_TEST_SUITE_P(Cases, RunnerFooting,
    ::testing::Values(
        // The last top ends at 5.5; the capsule's side would clear it only at 5.9.
        FootingCase{"platformEnd", {0, 0, 0, 0, 0, 0, -1, -1, -1, -1}, 0.0f, 2.0f, 5.52f},
        FootingCase{"stepDown", {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}, 0.0f, 2.0f, 5.52f},
        // Pushed back: column 3 drops when the road reaches 3.5, with the
        // runner's middle still over it (at 3.1 or 3.3), short of column 4.
        FootingCase{"droppedColumnFarBack", std::vector<int>(20, 0), -0.4f, 3.0f, 3.1f},
        FootingCase{"droppedColumnBack", std::vector<int>(20, 0), -0.2f, 3.0f, 3.3f}),
    [](const auto& p) { return std::string(p.param.name); });

struct ObstacleCase {
    const char* name;
    std::vector<int> road; // column tops
};

// Named in test listings by the case's name, not by its bytes (which hold
// addresses and so would rename the test at every build).
void PrintTo(const ObstacleCase& c, std::ostream* out)
{
    *out << c.name;
}

class PlannerObstacles : public ::testing::TestWithParam<ObstacleCase> { };

TEST_P(PlannerObstacles, PlannerGetsThroughWhatWaitingAloneDoesNot)
{
    const RoadView road = _Road(GetParam().road);
    // Waiting alone fails...
    RunnerModel idle = _Standing(1.0f);
    bool survived = true;
    for (int k = 0; k < 400 && survived; ++k) {
        survived = idle.Step(road, Frame, false, false);
    }
    EXPECT_FALSE(survived);
    // ...while following the planner frame by frame gets through.
    AutoplayPlanner planner;
    RunnerModel runner = _Standing(1.0f);
    int sinceTap = 100;
    bool held = false;
    bool alive = true;
    for (int k = 0; k < 400 && alive && runner.roadPosition < static_cast<float>(GetParam().road.size()) - 12.0f; ++k) {
        const bool tap = planner.ShouldTap(runner, road, Frame, sinceTap);
        alive = runner.Step(road, Frame, tap || held, tap);
        held = tap;
        sinceTap = tap ? 1 : sinceTap + 1;
    }
    EXPECT_TRUE(alive) << GetParam().name << " at road position " << runner.roadPosition;
}

std::vector<int> _Flat(int n, int height = 0)
{
    return std::vector<int>(static_cast<size_t>(n), height);
}

std::vector<int> _With(std::vector<int> road, int at, std::vector<int> piece)
{
    for (size_t i = 0; i < piece.size(); ++i) {
        road[static_cast<size_t>(at) + i] = piece[i];
    }
    return road;
}

INSTANTIATE_TEST_SUITE_P(Cases, PlannerObstacles,
    ::testing::Values(ObstacleCase{"stepUp", _With(_Flat(40), 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
        ObstacleCase{"gapOfTwo", _With(_Flat(40), 10, {-1, -1})},
        ObstacleCase{"wallOfTwoNeedsTheSecondJump", _With(_Flat(40), 10, {2, 2, 0})},
        ObstacleCase{"gapThenStep", _With(_Flat(45), 10, {-1, -1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})}),
    [](const auto& p) { return std::string(p.param.name); });

/// What changes under a plan the planner keeps from frame to frame.
struct ChangeCase {
    const char* name;
    std::vector<int> before;
    std::vector<int> after;
    /// Where the runner is put when the road changes (negative: it stays).
    float movedTo;
    /// The runner must get past this road position.
    float pastObstacle;
};

void PrintTo(const ChangeCase& c, std::ostream* out)
{
    *out << c.name;
}

class PlannerKeptPlan : public ::testing::TestWithParam<ChangeCase> { };

TEST_P(PlannerKeptPlan, AKeptPlanIsNotFollowedOnceTheRoadOrTheRunnerChanged)
{
    const ChangeCase& change = GetParam();
    const RoadView before = _Road(change.before);
    const RoadView after = _Road(change.after);
    AutoplayPlanner planner;
    RunnerModel runner = _Standing(1.0f);
    int sinceTap = 100;
    bool held = false;
    auto play = [&](const RoadView& road) {
        const bool tap = planner.ShouldTap(runner, road, Frame, sinceTap);
        const bool alive = runner.Step(road, Frame, tap || held, tap);
        held = tap;
        sinceTap = tap ? 1 : sinceTap + 1;
        return alive;
    };
    // Half a second on a road with nothing in reach: the plan is carried.
    bool carried = false;
    for (int k = 0; k < 30; ++k) {
        ASSERT_TRUE(play(before));
        carried = carried || planner.lastReused;
    }
    ASSERT_TRUE(carried) << "not vacuous: the plan is kept while nothing changes";
    if (change.movedTo >= 0.0f) {
        runner.roadPosition = change.movedTo;
    }
    // The kept plan only ever waits, and waiting alone fails here.
    bool alive = true;
    for (int k = 0; k < 400 && alive && runner.roadPosition < change.pastObstacle; ++k) {
        alive = play(after);
    }
    EXPECT_TRUE(alive) << change.name << " at road position " << runner.roadPosition;
    EXPECT_GE(runner.roadPosition, change.pastObstacle) << change.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, PlannerKeptPlan,
    ::testing::Values(ChangeCase{"aBlockRisesAhead", _Flat(60), _With(_Flat(60), 7, {1, 1}), -1.0f, 12.0f},
        ChangeCase{"aGapOpensAhead", _Flat(60), _With(_Flat(60), 7, {-1, -1}), -1.0f, 12.0f},
        ChangeCase{
            "theRunnerIsPutAheadOfAGap", _With(_Flat(60), 30, {-1, -1}), _With(_Flat(60), 30, {-1, -1}), 26.0f, 35.0f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(RoadView, MovingCubesArriveOnTime)
{
    // A rising cube starts 9 below its place and stops there.
    RoadView::Cube rising{5, 0, 0.0f, -9.0f, 0.0f, 3.5f, true, 0.0f};
    float x = 0.0f;
    float y = 0.0f;
    ASSERT_TRUE(rising.At(1.0f, x, y));
    EXPECT_NEAR(y, -5.5f, 1e-4f);
    ASSERT_TRUE(rising.At(5.0f, x, y));
    EXPECT_FLOAT_EQ(y, 0.0f);
    // A sideways cube never stops; one not made yet is not there.
    RoadView::Cube sliding{5, 0, -10.5f, 0.0f, 3.5f, 0.0f, false, 1.0f};
    EXPECT_FALSE(sliding.At(0.5f, x, y));
    ASSERT_TRUE(sliding.At(4.0f, x, y));
    EXPECT_NEAR(x, 0.0f, 1e-4f);
}

} // namespace
