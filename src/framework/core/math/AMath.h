#pragma once

#include <cstdint>
#include <iterator>
#include <span>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Client::Framework {

/// Clamping, linear mapping, random numbers and weighted lots, angles and
/// small vector helpers shared by the framework and the game.
///
/// The random source is one process-wide generator; `Srand` seeds it from the
/// clock and `SeedForTests` makes a run repeatable.
class AMath final {
public:
    AMath() = delete;

    static constexpr int BIT0 = 1;
    static constexpr int BIT1 = 1 << 1;
    static constexpr int BIT2 = 1 << 2;
    static constexpr int BIT3 = 1 << 3;
    static constexpr int BIT4 = 1 << 4;
    static constexpr int BIT5 = 1 << 5;
    static constexpr int BIT6 = 1 << 6;
    static constexpr int BIT7 = 1 << 7;
    static constexpr int BIT8 = 1 << 8;
    static constexpr int BIT9 = 1 << 9;
    static constexpr int BIT10 = 1 << 10;
    static constexpr int BIT11 = 1 << 11;
    static constexpr int BIT12 = 1 << 12;
    static constexpr int BIT13 = 1 << 13;
    static constexpr int BIT14 = 1 << 14;
    static constexpr int BIT15 = 1 << 15;
    static constexpr int BIT16 = 1 << 16;
    static constexpr int BIT17 = 1 << 17;
    static constexpr int BIT18 = 1 << 18;
    static constexpr int BIT19 = 1 << 19;
    static constexpr int BIT20 = 1 << 20;
    static constexpr int BIT21 = 1 << 21;
    static constexpr int BIT22 = 1 << 22;
    static constexpr int BIT23 = 1 << 23;
    static constexpr int BIT24 = 1 << 24;
    static constexpr int BIT25 = 1 << 25;
    static constexpr int BIT26 = 1 << 26;
    static constexpr int BIT27 = 1 << 27;
    static constexpr int BIT28 = 1 << 28;
    static constexpr int BIT29 = 1 << 29;
    static constexpr int BIT30 = 1 << 30;
    /// The sign bit of a 32-bit int.
    static constexpr int BIT31 = static_cast<int>(0x80000000u);
    /// A shift by 32 wraps to bit 0 on a 32-bit int; kept for callers that
    /// index the constants by shift count.
    static constexpr int BIT32 = 1;

    /// value + 0.5 when positive, value - 0.4 otherwise, truncated towards
    /// zero: 2.5 -> 3, -1.5 -> -1, -1.6 -> -2.
    static int RoundToInt(float value);

    /// `value` clamped to [min, max]: max(min, min(max, value)).
    static int Range(int min, int value, int max);
    static float Range(float min, float value, float max);
    /// Per component.
    static glm::vec3 Range(const glm::vec3& min, const glm::vec3& value, const glm::vec3& max);

    /// The straight line through (a, y0) and (b, y1), evaluated at x.
    static float Liner(float x, float a, float b, float y0, float y1);

    /// Seeds the generator with the local time in 100-nanosecond ticks since
    /// 0001-01-01, truncated to 32 bits.
    static void Srand();
    /// Seeds the generator with a fixed value so a test sees a known sequence.
    static void SeedForTests(std::uint32_t seed);

    /// A uniform integer in [min, max], both ends included. A reversed range
    /// is read as [max, min].
    static int Rand(int min, int max);
    /// k / per for a uniform integer k in [floor(per * min), floor(per * max)]:
    /// a float in steps of 1 / per.
    static float FRand(float min, float max, int per);

    /// A weighted draw: the index of the drawn weight, or -1 when every
    /// weight is 0 (or the list is empty).
    static int Lots(std::span<const int> lots);

    /// The same draw over the entries of a map from key to weight, in the
    /// map's own order. When no entry is drawn (all weights 0) the first key;
    /// a value-initialised key for an empty map.
    template <typename Map> static typename Map::key_type LotsDictonary(const Map& lots)
    {
        using Key = typename Map::key_type;
        if (std::begin(lots) == std::end(lots)) {
            return Key{};
        }
        std::int64_t sum = 0;
        for (const auto& [key, weight] : lots) {
            sum += weight;
        }
        std::int64_t r = _Draw(sum);
        for (const auto& [key, weight] : lots) {
            r -= weight;
            if (r < 0) {
                return key;
            }
        }
        return std::begin(lots)->first;
    }

    /// The remainder of rad / pi, with the sign of rad.
    static float RoundPI(float rad);
    /// deg folded into (-360, 180]: the remainder of deg / 360 (sign of deg),
    /// less 360 when above 180.
    static float RoundDeg(float deg);

    /// The unsigned angle in degrees between src and dest flattened to the
    /// horizontal plane, negative when dest lies to the left of src (seen
    /// from above, src pointing forward along +z).
    static float AngleY(const glm::vec3& src, const glm::vec3& dest);
    /// AngleY((src.x, 0, -src.y), (dest.x, 0, dest.y)): only the source's y
    /// is negated.
    static float Angle2DDeg(const glm::vec2& src, const glm::vec2& dest);

    static void SetVectorX(glm::vec3& vec, float value);
    static void SetVectorY(glm::vec3& vec, float value);
    static void SetVectorZ(glm::vec3& vec, float value);
    /// Normalizes in place; a vector too short to have a direction becomes zero.
    static void Vector3Normalize(glm::vec3& vec);
    static float Vector3Length(const glm::vec3& vec);
    static float Vector2Length(const glm::vec2& vec);
    /// Multiplies every component by `length`.
    static void Vector3Scale(glm::vec3& vec, float length);
    static float Vector3Distance(const glm::vec3& a, const glm::vec3& b);
    /// goal - start.
    static glm::vec2 Vector2Diff(const glm::vec2& goal, const glm::vec2& start);

    /// The unsigned angle in degrees between two vectors (0 when either has
    /// no length).
    static float Angle(const glm::vec3& from, const glm::vec3& to);

private:
    /// A uniform integer in [0, sum - 1]; 0 when sum is not positive, so a
    /// table of zero weights walks to its "nothing drawn" answer.
    static std::int64_t _Draw(std::int64_t sum);
};

} // namespace Client::Framework
