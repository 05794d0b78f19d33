#include "framework/core/math/Dir.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "framework/core/math/AMath.h"

namespace Client::Framework {

namespace {

bool IsValid(int dir)
{
    return dir >= 0 && dir < 8;
}

// Equality with the tolerance the directions were authored against: a
// normalized vector may miss the table vector by rounding.
bool NearlyEqual(const glm::vec3& a, const glm::vec3& b)
{
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

glm::vec3 Normalized(const glm::vec3& vec)
{
    glm::vec3 result = vec;
    AMath::Vector3Normalize(result);
    return result;
}

// The index of the main direction equal to `normal`, or -1.
int MainDirection(const glm::vec3& normal)
{
    for (int dir : Dir::Around) {
        if (NearlyEqual(normal, Dir::Dir2VectorList[static_cast<std::size_t>(dir)])) {
            return dir;
        }
    }
    return -1;
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to)
{
    const glm::vec3 a = Normalized(from);
    const glm::vec3 b = Normalized(to);
    if (glm::dot(a, a) == 0.0f || glm::dot(b, b) == 0.0f) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const float cosine = glm::dot(a, b);
    if (cosine < -1.0f + 1e-6f) {
        // Opposite vectors: any perpendicular axis gives a shortest turn; take
        // the one perpendicular to z first so a turn from screen-up to world-up
        // is the half turn about x.
        glm::vec3 axis = glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), a);
        if (glm::dot(axis, axis) < 1e-6f) {
            axis = glm::cross(glm::vec3(1.0f, 0.0f, 0.0f), a);
        }
        return glm::angleAxis(std::acos(-1.0f), glm::normalize(axis));
    }
    const glm::vec3 axis = glm::cross(a, b);
    const float s = std::sqrt((1.0f + cosine) * 2.0f);
    return glm::normalize(glm::quat(s * 0.5f, axis.x / s, axis.y / s, axis.z / s));
}

} // namespace

glm::vec3 Dir::Dir2Vector(int dir)
{
    return IsValid(dir) ? Dir2VectorList[static_cast<std::size_t>(dir)] : glm::vec3(0.0f);
}

glm::vec2 Dir::Dir2Vector2(int dir)
{
    const glm::vec3 vec = Dir2Vector(dir);
    return {vec.x, vec.y};
}

int Dir::Vector2Dir(const glm::vec3& vec)
{
    glm::vec3 flat{vec.x, vec.y, 0.0f};
    // After zeroing one component the vector is axial, so a second pass
    // always matches; only a non-finite vector gets past it.
    for (int pass = 0; pass < 2; ++pass) {
        if (flat.x == 0.0f && flat.y == 0.0f) {
            return None;
        }
        const int main = MainDirection(Normalized(flat));
        if (main >= 0) {
            return main;
        }
        if (std::fabs(flat.x) < std::fabs(flat.y)) {
            flat.x = 0.0f;
        } else {
            flat.y = 0.0f;
        }
    }
    return None;
}

int Dir::Vector2Dir8(const glm::vec3& vec)
{
    const glm::vec3 flat{vec.x, vec.y, 0.0f};
    if (flat.x == 0.0f && flat.y == 0.0f) {
        return None;
    }
    const glm::vec3 normal = Normalized(flat);
    const int main = MainDirection(normal);
    if (main >= 0) {
        return main;
    }
    const float alpha = AMath::Angle(UpVector, normal);
    if (alpha <= 22.5f) {
        return Up;
    }
    if (alpha >= 157.5f) {
        return Down;
    }
    if (IsRightVector(UpVector, normal)) {
        if (alpha <= 67.5f) {
            return UpRight;
        }
        return alpha <= 112.5f ? Right : RightDown;
    }
    if (alpha >= 112.5f) {
        return DownLeft;
    }
    return alpha >= 67.5f ? Left : LeftUp;
}

bool Dir::IsRightVector(const glm::vec3& src, const glm::vec3& dest)
{
    const glm::vec3 turned = FromToRotation(src, glm::vec3(0.0f, 1.0f, 0.0f)) * dest;
    return turned.x >= 0.0f;
}

const std::array<int, 4>& Dir::GetDirs(int dir)
{
    return Dir2Dirs.at(static_cast<std::size_t>(dir));
}

int Dir::RevDir(int dir)
{
    return dir < Num ? (dir + 2) % 4 : (dir - 2) % 4 + 4;
}

int Dir::RightDir(int dir)
{
    return dir < Num ? (dir + 1) % 4 : (dir - 3) % 4 + 4;
}

int Dir::LeftDir(int dir)
{
    if (dir == Up) {
        return Left;
    }
    if (dir == UpRight) {
        return LeftUp;
    }
    return dir - 1;
}

} // namespace Client::Framework
