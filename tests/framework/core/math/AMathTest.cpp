/*
 * Pins down the numeric rules of AMath: rounding, clamping, line mapping, random draws, angle
 * folding and vector helpers. Random functions are checked by drawing many times and comparing the
 * set or the frequency of results, with the generator reseeded before each fixture test.
 * Deterministic helpers are checked against tables whose rows sit on the edges where a different
 * formula would give another answer.
 */
#include "framework/core/math/AMath.h"

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Client::Framework::AMath;

class AMathTest : public ::testing::Test {
protected:
    // Reseeding per test keeps the draws independent of which tests ran before.
    void SetUp() override { AMath::SeedForTests(1234); }
};

// Halves go up, towards positive infinity: 2.5 gives 3, but -0.5 gives 0 and -1.5 gives -1.
// std::round would give -1 and -2 for the last two, so it is no replacement.
TEST_F(AMathTest, RoundToIntIsAsymmetricAroundZero)
{
    const std::vector<std::pair<float, int>> cases{
        {2.5f, 3},
        {2.4f, 2},
        {0.0f, 0},
        {0.49f, 0},
        {-0.5f, 0},
        {-0.6f, -1},
        {-1.5f, -1},
        {-1.6f, -2},
        {-2.0f, -2},
        {1e6f, 1000000},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(AMath::RoundToInt(value), expected) << value;
    }
}

// Range takes the value in the middle, between the lower and the upper limit, and clamps vectors
// per component. Liner maps the first argument from one interval to another.
TEST_F(AMathTest, RangeClampsAndLinerMapsTheLine)
{
    EXPECT_EQ(AMath::Range(0, -5, 10), 0);
    EXPECT_EQ(AMath::Range(0, 15, 10), 10);
    EXPECT_EQ(AMath::Range(0.0f, 0.25f, 1.0f), 0.25f);
    EXPECT_EQ(
        AMath::Range(glm::vec3(0.0f), glm::vec3(-1.0f, 0.5f, 2.0f), glm::vec3(1.0f)), glm::vec3(0.0f, 0.5f, 1.0f));
    EXPECT_FLOAT_EQ(AMath::Liner(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    // Liner extends the line beyond its ends: -10 lies one full interval before 0, so the result
    // is 1 + 1 = 2 and is not held at 1.
    EXPECT_FLOAT_EQ(AMath::Liner(-10.0f, 0.0f, 10.0f, 1.0f, 0.0f), 2.0f);
}

TEST_F(AMathTest, RandIncludesBothEnds)
{
    EXPECT_EQ(AMath::Rand(3, 3), 3);
    std::set<int> seen;
    // Five values and 500 draws make a missing one practically impossible, so the set comparison
    // below proves that both ends can come up.
    for (int i = 0; i < 500; ++i) {
        const int value = AMath::Rand(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 2);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // With INT_MAX as the upper end, max + 1 does not fit in an int, so a draw built on an
    // exclusive upper bound would overflow here.
    const int extreme = AMath::Rand(INT_MAX - 1, INT_MAX);
    EXPECT_GE(extreme, INT_MAX - 1);
}

// The last argument is the number of steps per unit: 10 gives steps of 0.1, so 0.5 to 1.0 has six
// possible results, both ends included.
TEST_F(AMathTest, FRandStepsByOneOverPer)
{
    std::set<int> tenths;
    for (int i = 0; i < 1000; ++i) {
        const float value = AMath::FRand(0.5f, 1.0f, 10);
        const float scaled = value * 10.0f;
        ASSERT_NEAR(scaled, std::round(scaled), 1e-4f) << value;
        // Rounds instead of truncating, since a float such as 0.7 times 10 may land slightly below
        // 7.
        tenths.insert(static_cast<int>(std::lround(scaled)));
    }
    EXPECT_EQ(tenths, (std::set<int>{5, 6, 7, 8, 9, 10}));
}

// Returns the index drawn, or -1 when the weights are empty or add up to 0. An entry of weight 0
// is never drawn.
TEST_F(AMathTest, LotsDrawsByWeight)
{
    EXPECT_EQ(AMath::Lots(std::vector<int>{0, 0}), -1);
    EXPECT_EQ(AMath::Lots(std::vector<int>{}), -1);
    std::vector<int> counts(3, 0);
    for (int i = 0; i < 4000; ++i) {
        const int index = AMath::Lots(std::vector<int>{0, 5, 0});
        ASSERT_EQ(index, 1);
        ++counts[static_cast<std::size_t>(AMath::Lots(std::vector<int>{1, 0, 3}))];
    }
    EXPECT_EQ(counts[1], 0);
    // Weights 1 and 3 share 4000 draws as 1000 to 3000. The standard deviation is about 27, so a
    // margin of 150 leaves room for chance but not for a wrong ratio.
    EXPECT_NEAR(counts[0], 1000, 150);
    EXPECT_NEAR(counts[2], 3000, 150);
}

// Where Lots reports -1, this one returns a key: the first in map order when the weights are all
// 0, and 0 for an empty map with int keys.
TEST_F(AMathTest, LotsDictonaryFallsBackToTheFirstKey)
{
    const std::map<std::string, int> allZero{{"b", 0}, {"c", 0}};
    EXPECT_EQ(AMath::LotsDictonary(allZero), "b");
    const std::map<int, int> one{{10, 0}, {20, 7}, {30, 0}};
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(AMath::LotsDictonary(one), 20);
    }
    EXPECT_EQ(AMath::LotsDictonary(std::map<int, int>{}), 0);
}

// Positive degrees fold into the half turn on either side of 0, with 180 itself kept: 540 gives
// 180 and 190 gives -170. A negative input is not folded the same way, and -270 stays as it is.
TEST_F(AMathTest, AnglesFoldWithTheSignOfTheInput)
{
    const std::vector<std::pair<float, float>> degrees{
        {270.0f, -90.0f},
        {-270.0f, -270.0f},
        {180.0f, 180.0f},
        {190.0f, -170.0f},
        {540.0f, 180.0f},
        {720.0f, 0.0f},
        {-90.0f, -90.0f},
    };
    for (const auto& [deg, expected] : degrees) {
        EXPECT_FLOAT_EQ(AMath::RoundDeg(deg), expected) << deg;
    }
    constexpr float Pi = std::numbers::pi_v<float>;
    // 4 radians lose one Pi and give about 0.858; -4 mirrors that with -0.858.
    EXPECT_NEAR(AMath::RoundPI(4.0f), 4.0f - Pi, 1e-5f);
    EXPECT_NEAR(AMath::RoundPI(-4.0f), Pi - 4.0f, 1e-5f);
    EXPECT_NEAR(AMath::RoundPI(1.0f), 1.0f, 1e-6f);
}

// Turning from +z towards +x is positive, towards -x negative, and the exact opposite gives +180.
TEST_F(AMathTest, AngleYIsSignedBySideSeenFromAbove)
{
    struct Case {
        glm::vec3 src;
        glm::vec3 dest;
        float expected;
    };
    const std::vector<Case> cases{
        {{0, 0, 1}, {1, 0, 0}, 90.0f},
        {{0, 0, 1}, {-1, 0, 0}, -90.0f},
        {{0, 0, 1}, {0, 5, 1}, 0.0f}, // height is ignored
        {{0, 0, 1}, {1, 0, 1}, 45.0f},
        {{1, 0, 0}, {0, 0, 1}, -90.0f},
        {{0, 0, -1}, {1, 0, 0}, -90.0f},
        {{0, 0, 1}, {0, 0, -1}, 180.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(AMath::AngleY(c.src, c.dest), c.expected, 1e-3f)
            << c.src.x << "," << c.src.z << " -> " << c.dest.x << "," << c.dest.z;
    }
    // Only the source's y is negated: (0, 1) becomes back, (1, 0) right.
    EXPECT_NEAR(AMath::Angle2DDeg({0, 1}, {1, 0}), -90.0f, 1e-3f);
    EXPECT_NEAR(AMath::Angle2DDeg({0, -1}, {1, 0}), 90.0f, 1e-3f);
}

// The helpers change vec in place, so the checks depend on their order: (3, 4, 0) becomes (0.6,
// 0.8, 0), then (6, 8, 0), and finally gets z = 2.
TEST_F(AMathTest, VectorHelpers)
{
    glm::vec3 vec{3, 4, 0};
    EXPECT_FLOAT_EQ(AMath::Vector3Length(vec), 5.0f);
    AMath::Vector3Normalize(vec);
    EXPECT_NEAR(vec.x, 0.6f, 1e-6f);
    glm::vec3 zero{0.0f};
    // A zero vector has no direction and must stay zero; dividing by its length would fill it with
    // NaN.
    AMath::Vector3Normalize(zero);
    EXPECT_EQ(zero, glm::vec3(0.0f));
    AMath::Vector3Scale(vec, 10.0f);
    EXPECT_NEAR(vec.y, 8.0f, 1e-5f);
    AMath::SetVectorZ(vec, 2.0f);
    EXPECT_EQ(vec.z, 2.0f);
    EXPECT_FLOAT_EQ(AMath::Vector3Distance({1, 1, 1}, {1, 1, 4}), 3.0f);
    EXPECT_EQ(AMath::Vector2Diff({5, 1}, {2, 3}), glm::vec2(3, -2));
    EXPECT_FLOAT_EQ(AMath::Vector2Length({6, 8}), 10.0f);
}

// Bit 31 is the sign bit of an int, hence INT_MIN, and BIT32 starts again at 1.
TEST(AMathConstantsTest, BitsArePowersOfTwoWithTheSignBitAndAWrap)
{
    EXPECT_EQ(AMath::BIT0, 1);
    EXPECT_EQ(AMath::BIT10, 1024);
    EXPECT_EQ(AMath::BIT30, 1073741824);
    EXPECT_EQ(AMath::BIT31, INT_MIN);
    EXPECT_EQ(AMath::BIT32, 1);
}
