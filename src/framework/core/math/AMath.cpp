/*
 * Implements the framework's numeric helpers: rounding and clamping, random draws, angles and
 * small vector operations. Every random result comes from one shared mt19937, reached through a
 * half-open integer draw that the inclusive ranges, stepped floats and weighted lots build on, so
 * reseeding or an extra draw changes all later results. The signed angles flatten and normalise
 * their inputs, take the unsigned angle and then choose the sign.
 */
#include "framework/core/math/AMath.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <numbers>
#include <random>

#include <glm/geometric.hpp>

namespace Client::Framework {

namespace {

std::mt19937& Generator()
{
    // Starts from the default seed of mt19937, so every run draws the same sequence until one of
    // the seeding methods is called.
    static std::mt19937 generator;
    return generator;
}

// Uniform integer in the half-open range [lo, hi), the shape of the
// platform's generator; an empty range gives lo.
std::int64_t RandomHalfOpen(std::int64_t lo, std::int64_t hi)
{
    if (hi <= lo) {
        return lo;
    }
    // The distribution includes both of its ends, hence hi - 1. It also requires lower <= upper,
    // which the early return ensures.
    std::uniform_int_distribution<std::int64_t> distribution(lo, hi - 1);
    return distribution(Generator());
}

} // namespace

int AMath::RoundToInt(float value)
{
    // The value must fit an int after the shift, as the cast is undefined beyond that. Zero takes
    // the second branch and truncates from -0.4 back to 0.
    return static_cast<int>(value > 0.0f ? value + 0.5f : value - 0.4f);
}

int AMath::Range(int min, int value, int max)
{
    // The lower bound is applied last and wins when the bounds are reversed: Range(5, 3, 1) gives
    // 5.
    return std::max(min, std::min(max, value));
}

float AMath::Range(float min, float value, float max)
{
    return std::max(min, std::min(max, value));
}

glm::vec3 AMath::Range(const glm::vec3& min, const glm::vec3& value, const glm::vec3& max)
{
    return {Range(min.x, value.x, max.x), Range(min.y, value.y, max.y), Range(min.z, value.z, max.z)};
}

float AMath::Liner(float x, float a, float b, float y0, float y1)
{
    // a and b must differ. x is not clamped, so the line continues past both ends: Liner(15, 0,
    // 10, 0, 100) is 150.
    return (x - a) * ((y1 - y0) / (b - a)) + y0;
}

void AMath::Srand()
{
    using namespace std::chrono;
    // Ticks of 100 ns from 0001-01-01 to 1970-01-01.
    constexpr std::int64_t EpochTicks = 621355968000000000LL;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const std::time_t seconds = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::int64_t ticks = EpochTicks + duration_cast<nanoseconds>(sinceEpoch).count() / 100
        + static_cast<std::int64_t>(local.tm_gmtoff) * 10'000'000LL;
    // The low 32 bits of a 100 ns count repeat about every 429 seconds.
    Generator().seed(static_cast<std::uint32_t>(ticks));
}

void AMath::SeedForTests(std::uint32_t seed)
{
    Generator().seed(seed);
}

int AMath::Rand(int min, int max)
{
    if (min > max) {
        std::swap(min, max);
    }
    // Widened before adding 1, so a max of INT_MAX does not overflow.
    return static_cast<int>(RandomHalfOpen(min, static_cast<std::int64_t>(max) + 1));
}

float AMath::FRand(float min, float max, int per)
{
    // `per` must not be 0. Flooring can put the lowest step under min: 0.25 with per 10 gives lo =
    // 2, so 0.2 can be drawn.
    const auto lo = static_cast<int>(std::floor(static_cast<float>(per) * min));
    const auto hi = static_cast<int>(std::floor(static_cast<float>(per) * max));
    return static_cast<float>(Rand(lo, hi)) / static_cast<float>(per);
}

std::int64_t AMath::_Draw(std::int64_t sum)
{
    return sum > 0 ? RandomHalfOpen(0, sum) : 0;
}

int AMath::Lots(std::span<const int> lots)
{
    std::int64_t sum = 0;
    for (int weight : lots) {
        sum += weight;
    }
    // Walks the weights until r drops below 0. For {2, 0, 3} the sum is 5: r of 0 or 1 gives index
    // 0, r of 2 to 4 gives index 2, and the zero weight is never drawn. This relies on weights not
    // being negative.
    std::int64_t r = _Draw(sum);
    for (std::size_t i = 0; i < lots.size(); ++i) {
        r -= lots[i];
        if (r < 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

float AMath::RoundPI(float rad)
{
    return std::fmod(rad, std::numbers::pi_v<float>);
}

float AMath::RoundDeg(float deg)
{
    const float d = std::fmod(deg, 360.0f);
    // 270 becomes -90, while -270 stays as it is because only the upper side is folded.
    return d <= 180.0f ? d : d - 360.0f;
}

float AMath::Angle(const glm::vec3& from, const glm::vec3& to)
{
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient of parallel vectors just past 1, where acos would return NaN.
    const float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
}

float AMath::AngleY(const glm::vec3& src, const glm::vec3& dest)
{
    glm::vec3 from{src.x, 0.0f, src.z};
    glm::vec3 to{dest.x, 0.0f, dest.z};
    Vector3Normalize(from);
    Vector3Normalize(to);
    const float angle = Angle(from, to);
    // The turn about the vertical axis that brings `from` onto +z maps `to`
    // to x' = to.x * from.z - to.z * from.x; without a source direction
    // there is no turn.
    const bool hasSource = from.x != 0.0f || from.z != 0.0f;
    const float turnedX = hasSource ? to.x * from.z - to.z * from.x : to.x;
    // With src along +z, a dest along +x gives 90 and along -x gives -90. Exactly opposite
    // directions have turnedX 0 and give +180.
    return turnedX >= 0.0f ? angle : -angle;
}

float AMath::Angle2DDeg(const glm::vec2& src, const glm::vec2& dest)
{
    // Because of the negated y, src (0, -1) and dest (0, 1) give 0, and src (0, -1) with dest (1,
    // 0) gives 90.
    return AngleY({src.x, 0.0f, -src.y}, {dest.x, 0.0f, dest.y});
}

void AMath::SetVectorX(glm::vec3& vec, float value)
{
    vec.x = value;
}

void AMath::SetVectorY(glm::vec3& vec, float value)
{
    vec.y = value;
}

void AMath::SetVectorZ(glm::vec3& vec, float value)
{
    vec.z = value;
}

void AMath::Vector3Normalize(glm::vec3& vec)
{
    const float length = glm::length(vec);
    // Short vectors become exactly zero, which AngleY relies on when it tests whether the source
    // has a direction.
    vec = length > 1e-5f ? vec / length : glm::vec3(0.0f);
}

float AMath::Vector3Length(const glm::vec3& vec)
{
    return glm::length(vec);
}

float AMath::Vector2Length(const glm::vec2& vec)
{
    return glm::length(vec);
}

void AMath::Vector3Scale(glm::vec3& vec, float length)
{
    vec *= length;
}

float AMath::Vector3Distance(const glm::vec3& a, const glm::vec3& b)
{
    return glm::distance(a, b);
}

glm::vec2 AMath::Vector2Diff(const glm::vec2& goal, const glm::vec2& start)
{
    return goal - start;
}

} // namespace Client::Framework
