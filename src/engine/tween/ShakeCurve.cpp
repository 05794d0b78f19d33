/*
 * Builds a random zigzag of offsets up front, then reads it back by linear interpolation. The
 * constructor draws its numbers from a generator seeded by the caller and stores the points
 * between two zero ends. Evaluate only reads those points, so progress may jump about freely and
 * the same input gives the same offset.
 */
#include "engine/tween/ShakeCurve.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Engine {

namespace {

constexpr float Pi = 3.14159265358979f;

Vector3 _AnyPerpendicular(const Vector3& v)
{
    // An axis nearly parallel to v would give a cross product too short to normalize well, so y
    // replaces x once |v.x| reaches 0.9.
    const Vector3 axis = std::abs(v.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    return glm::normalize(glm::cross(v, axis));
}

} // namespace

ShakeCurve::ShakeCurve(
    float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut, bool planar, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float spread = std::clamp(randomness, 0.0f, 180.0f) * Pi / 180.0f;
    // Vibrato 10 over 0.5 s gives 5 points; over 0.1 s it gives 1, which is raised to 2.
    const int count = std::max(2, static_cast<int>(std::lround(static_cast<float>(std::max(1, vibrato)) * duration)));

    points.reserve(static_cast<size_t>(count) + 2);
    points.emplace_back(0.0f);
    Vector3 direction(0.0f);
    float angle = 0.0f;
    for (int i = 0; i < count; ++i) {
        // Drawn even for the first point, which doesn't use it; moving this draw would change the
        // path a seed gives.
        const float turn = (unit(random) * 2.0f - 1.0f) * spread;
        if (planar) {
            angle = i == 0 ? unit(random) * 2.0f * Pi : angle + Pi + turn;
            direction = Vector3(std::cos(angle), std::sin(angle), 0.0f);
        } else if (i == 0) {
            const float z = unit(random) * 2.0f - 1.0f;
            const float a = unit(random) * 2.0f * Pi;
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = Vector3(r * std::cos(a), r * std::sin(a), z);
        } else {
            // Opposite the previous point, tilted about a random axis.
            const Vector3 back = -direction;
            const Vector3 side = _AnyPerpendicular(back);
            const Quaternion roll = glm::angleAxis(unit(random) * 2.0f * Pi, back);
            const Vector3 axis = roll * side;
            direction = glm::normalize(glm::angleAxis(turn, axis) * back);
        }
        // With 5 points the weights are 1, 0.8, 0.6, 0.4 and 0.2.
        const float weight = fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        points.push_back(direction * strength * weight);
    }
    points.emplace_back(0.0f);
}

Vector3 ShakeCurve::Evaluate(float t) const
{
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    const float segments = static_cast<float>(points.size() - 1);
    const float position = clamped * segments;
    // At t = 1 the position equals the segment count, so the index is held to the last segment and
    // the fraction becomes 1.
    const size_t index = std::min(static_cast<size_t>(position), points.size() - 2);
    const float fraction = position - static_cast<float>(index);
    return glm::mix(points[index], points[index + 1], fraction);
}

} // namespace Engine
