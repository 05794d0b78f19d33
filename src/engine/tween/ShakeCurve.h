#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// The random path of a shake: an offset that starts and ends at zero and
/// jumps between `vibrato` points per second.
///
/// Each point lies opposite the previous one, turned by up to `randomness`
/// degrees, at the full strength or, when fading out, at a strength that
/// falls linearly to zero. The path is fixed by the seed, so the offset is
/// a pure function of the progress.
class ShakeCurve final {
public:
    /// `planar` keeps the offsets in the x-y plane (interface shakes).
    ShakeCurve(
        float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut, bool planar, std::uint32_t seed);

    /// The offset at progress `t` (0..1).
    Vector3 Evaluate(float t) const;
    /// The points between the two zero ends.
    int pointCount() const { return static_cast<int>(points.size()) - 2; }

private:
    std::vector<Vector3> points;
};

} // namespace Engine
