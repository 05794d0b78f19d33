#pragma once

#include <functional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace Client::Framework {

/// Flies a swarm of coin images along curved paths from one point to
/// another, in about five waves, for reward counters.
class CoinEffectGenerater final {
public:
    using Callback = Engine::Callback<void()>;

    /// Launches `count` coins; `startFunc` as each leaves, `goalFunc` as
    /// each arrives and `finishFunc` after the last one's `goalFunc`.
    static void Create(const Engine::Template* coinTemplate, Engine::Transform* parent,
        const Engine::Vector3& start_position, const Engine::Vector3& end_position, int count, float width,
        float create_interval, float move_time, float delay, Callback startFunc, Callback goalFunc,
        Callback finishFunc);

    /// Seconds after the call at which coin `index` of `count` leaves.
    static float StartTime(int index, int count, float create_interval, float delay);
    /// The curve's middle point for one coin: `u` of the way along and, when
    /// `count` is 3 or more, `sideLength` sideways: the direction turned by
    /// +90 degrees about z when `turnLeft`, by -90 degrees otherwise.
    static Engine::Vector3 ControlPoint(const Engine::Vector3& start_position, const Engine::Vector3& end_position,
        int count, float u, bool turnLeft, float sideLength);
};

} // namespace Client::Framework
