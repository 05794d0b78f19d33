#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// Rotation from Euler angles in degrees, applied z, then x, then y (the
/// customary order for a y-up, left-handed game world).
Quaternion EulerDegrees(const Vector3& degrees);
/// The Euler angles (degrees, each in [0, 360)) of a rotation, inverse of
/// `EulerDegrees`.
Vector3 ToEulerDegrees(const Quaternion& rotation);

} // namespace Engine
