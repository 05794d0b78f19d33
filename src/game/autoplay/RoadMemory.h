#pragma once

#include <array>
#include <climits>

#include "game/autoplay/RoadView.h"

namespace Client::Game {

/// The road columns a plan was made on, each as it was seen when the plan
/// first went over it, so a later look can tell whether the road still is
/// what the plan expects: the same cubes resting, moving ones where their
/// motion then said they would be now. Times are seconds on the planner's
/// own clock.
class RoadMemory final {
public:
    /// Columns a plan may span at once (a horizon of 150 frames crosses
    /// about nine).
    static constexpr int Span = 64;

    void Forget();
    /// Keeps `road`'s columns `from` to `to`, seen at `now`.
    void Remember(const RoadView& road, int from, int to, float now);
    /// Whether `road` (seen at `now`) agrees with every kept column from
    /// `from` to `to`. Columns not kept yet are kept now.
    bool Matches(const RoadView& road, int from, int to, float now);

private:
    struct Kept {
        int column = INT_MIN;
        float seenAt = 0.0f;
        RoadView::Column cubes;
    };

    Kept& _Slot(int column) { return kept[static_cast<unsigned>(column) % Span]; }
    static bool _Agrees(const Kept& before, const RoadView::Column& now, float at);

    std::array<Kept, Span> kept;
};

} // namespace Client::Game
