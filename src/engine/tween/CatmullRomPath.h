#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A smooth path through every given point (a Catmull-Rom spline, the end
/// points doubled as their own control points), walked at constant speed.
///
/// The length is measured with `resolution` samples per segment; progress t
/// maps to the point at t × length along the path.
class CatmullRomPath final {
public:
    CatmullRomPath() = default;
    CatmullRomPath(std::vector<Vector3> points, int resolution = 10);

    /// The point at progress `t` (0..1): the first point at 0, the last at 1.
    Vector3 Evaluate(float t) const;
    float length() const { return totalLength; }
    const std::vector<Vector3>& waypoints() const { return points; }

private:
    /// The spline point of segment `segment` at its own parameter `u`.
    Vector3 _Point(size_t segment, float u) const;

    std::vector<Vector3> points;
    int samplesPerSegment = 10;
    /// Path length at each sample, sample 0 at the first point.
    std::vector<float> distances;
    float totalLength = 0.0f;
};

} // namespace Engine
