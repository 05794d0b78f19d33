/*
 * Turns waypoints into a curve walked at even speed. The constructor samples each segment and
 * records the running length. Evaluate finds the wanted length in that table and turns it into a
 * segment and a parameter for _Point.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <utility>

namespace Engine {

CatmullRomPath::CatmullRomPath(std::vector<Vector3> waypoints, int resolution)
    : points(std::move(waypoints))
    , samplesPerSegment(std::max(1, resolution))
{
    if (points.size() < 2) {
        return;
    }
    const size_t segments = points.size() - 1;
    distances.reserve(segments * static_cast<size_t>(samplesPerSegment) + 1);
    distances.push_back(0.0f);
    Vector3 previous = points.front();
    for (size_t s = 0; s < segments; ++s) {
        // Sampling starts at 1 because u = 0 is the end of the segment before; three points at
        // resolution 10 give 21 entries.
        for (int i = 1; i <= samplesPerSegment; ++i) {
            const Vector3 p = _Point(s, static_cast<float>(i) / static_cast<float>(samplesPerSegment));
            totalLength += glm::length(p - previous);
            distances.push_back(totalLength);
            previous = p;
        }
    }
}

Vector3 CatmullRomPath::_Point(size_t segment, float u) const
{
    // Needs at least two points and a segment below last, since p2 is read without a clamp.
    const size_t last = points.size() - 1;
    const Vector3& p0 = points[segment == 0 ? 0 : segment - 1];
    const Vector3& p1 = points[segment];
    const Vector3& p2 = points[segment + 1];
    const Vector3& p3 = points[std::min(segment + 2, last)];
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f
        * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2
            + (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

Vector3 CatmullRomPath::Evaluate(float t) const
{
    if (points.empty()) {
        return Vector3(0.0f);
    }
    if (points.size() == 1 || totalLength <= 0.0f) {
        return points.front();
    }
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    if (clamped >= 1.0f) {
        return points.back();
    }
    const float target = clamped * totalLength;
    // The first sample at or past the target distance.
    const auto it = std::lower_bound(distances.begin(), distances.end(), target);
    // Progress 0 finds entry 0, which has no entry before it, so the index is raised to 1.
    const size_t sample = std::max<size_t>(1, static_cast<size_t>(it - distances.begin()));
    const float before = distances[sample - 1];
    const float span = distances[sample] - before;
    const float fraction = span > 0.0f ? (target - before) / span : 0.0f;
    const size_t perSegment = static_cast<size_t>(samplesPerSegment);
    // With 10 samples per segment, sample 13 lies in segment 12 / 10 = 1, and a fraction of 0.5
    // gives u = (2 + 0.5) / 10 = 0.25.
    const size_t segment = (sample - 1) / perSegment;
    const float u = (static_cast<float>((sample - 1) % perSegment) + fraction) / static_cast<float>(samplesPerSegment);
    return _Point(segment, u);
}

} // namespace Engine
