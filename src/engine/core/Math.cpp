/*
 * Converts between Euler angles in degrees and quaternions; both directions rely on the same turn
 * order, so they must change together.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace Engine {

Quaternion EulerDegrees(const Vector3& degrees)
{
    const Vector3 r = glm::radians(degrees);
    const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return qy * qx * qz;
}

Vector3 ToEulerDegrees(const Quaternion& q)
{
    // Decompose R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    const float sx = -m[2][1];
    float x = std::asin(glm::clamp(sx, -1.0f, 1.0f));
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about one axis, so z stays 0 and y takes both:
        // (90, 30, 10) comes back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
    }
    Vector3 deg = glm::degrees(Vector3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        // Wraps negatives: -90 becomes 270.
        deg[i] = std::fmod(deg[i] + 360.0f, 360.0f);
    }
    return deg;
}

} // namespace Engine
