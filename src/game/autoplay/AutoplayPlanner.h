#pragma once

#include <cstdint>
#include <vector>

#include "game/autoplay/KeySet.h"
#include "game/autoplay/RoadMemory.h"
#include "game/autoplay/RoadView.h"
#include "game/autoplay/RunnerModel.h"

namespace Client::Game {

/// Decides, frame by frame, whether the bot taps now. It searches the taps
/// of the next seconds on the model of the runner and the road ahead, and
/// taps only when waiting would leave no way through: so jumps come as late
/// as the road allows, as a careful player would time them.
///
/// The way through it found is kept. While the plan waits in the coming
/// frame, it is carried one frame further instead of searched again: as it
/// is while the runner is where the plan said it would be and the road
/// still looks as it did, else played again on what the bot sees now.
/// Every tap comes from a full search.
class AutoplayPlanner final {
public:
    /// Frames looked ahead (2.5 seconds at 60 frames a second).
    int horizon = 150;

    /// True when a touch should begin in the next frame. `runner` is the
    /// state after this frame; `lastTapFrames` the frames since the last tap.
    bool ShouldTap(const RunnerModel& runner, const RoadView& road, float dt, int lastTapFrames);

    /// Frames the last decision could see the runner survive (tests).
    int lastSurvived = 0;
    /// Whether the last decision carried the kept plan on (tests).
    bool lastReused = false;

private:
    /// One frame of a plan: the runner after it, whether a touch began in
    /// it, and the frames since the last touch began.
    struct PlanStep {
        RunnerModel state;
        bool tap = false;
        int sinceTap = 0;
    };

    bool _Search(const RunnerModel& runner, const RoadView& road, float dt, int lastTapFrames);
    /// Carries the kept plan one frame on; false when it no longer holds.
    bool _Carry(const RunnerModel& runner, const RoadView& road, float dt, int lastTapFrames);
    /// Plays the kept plan's remaining taps again from `runner` on `road`;
    /// false when they no longer get through.
    bool _Replay(const RunnerModel& runner, const RoadView& road, float dt, int lastTapFrames);
    /// Adds the frame the horizon has moved on to.
    bool _Extend(const RoadView& road, float dt);
    bool _AsPlanned(const RunnerModel& runner, const PlanStep& planned, int lastTapFrames) const;
    bool _Safe(const RunnerModel& state, const RoadView& road, float dt, int frame, int sinceTap, bool held);
    std::uint64_t _Key(const RunnerModel& state, int frame, int sinceTap) const;
    void _Keep(const RoadView& road, float dt);
    /// The first and last road columns `state` touches.
    int _FirstColumn(const RunnerModel& state) const;
    int _LastColumn(const RunnerModel& state) const;

    KeySet dead;
    int deepest = 0;

    /// The kept plan: `plan[next]` is the frame the game is about to play
    /// (or, on the next call, has just played). States keep their
    /// `elapsed` on the clock of the search that made the plan.
    std::vector<PlanStep> plan;
    std::size_t next = 0;
    bool planned = false;
    float planDt = 0.0f;
    /// Seconds since the search that made the plan saw the road.
    float clock = 0.0f;
    RoadMemory seen;
};

} // namespace Client::Game
