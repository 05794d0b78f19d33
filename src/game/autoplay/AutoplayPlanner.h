#pragma once

#include <cstdint>
#include <unordered_set>

#include "game/autoplay/RoadView.h"
#include "game/autoplay/RunnerModel.h"

namespace Client::Game {

/// Decides, frame by frame, whether the bot taps now. It searches the taps
/// of the next seconds on the model of the runner and the road ahead, and
/// taps only when waiting would leave no way through: so jumps come as late
/// as the road allows, as a careful player would time them.
class AutoplayPlanner final {
public:
    /// Frames looked ahead (2.5 seconds at 60 frames a second).
    int horizon = 150;

    /// True when a touch should begin in the next frame. `runner` is the
    /// state after this frame; `lastTapFrames` the frames since the last tap.
    bool ShouldTap(const RunnerModel& runner, const RoadView& road, float dt, int lastTapFrames);

    /// Frames the last decision could see the runner survive (tests).
    int lastSurvived = 0;

private:
    bool _Safe(const RunnerModel& state, const RoadView& road, float dt, int frame, int sinceTap, bool held);
    std::uint64_t _Key(const RunnerModel& state, int frame, int sinceTap) const;

    std::unordered_set<std::uint64_t> dead;
    int deepest = 0;
};

} // namespace Client::Game
