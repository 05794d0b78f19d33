/*
 * Checks the integer direction codes of Dir against vectors in screen space, where y grows
 * downwards and up is (0, -1). Vectors are turned into codes with four or eight directions, codes
 * are turned back into vectors, and the turn functions are compared with both the vectors and the
 * table of rows.
 */
#include "framework/core/math/Dir.h"

#include <vector>

#include <gtest/gtest.h>

using Client::Framework::Dir;

// The larger of |x| and |y| decides, and a tie goes to the horizontal side: (1, 1) is Right and
// (-1, -1) is Left. z plays no part, so (0, 0, 5) has no direction.
TEST(DirTest, Vector2DirPicksTheMainDirectionHorizontalOnTies)
{
    const std::vector<std::pair<glm::vec3, int>> cases{
        {{1, 1, 0}, Dir::Right},
        {{1, 2, 0}, Dir::Down},
        {{0, 0, 0}, Dir::None},
        {{0, 0, 5}, Dir::None},
        {{-3, 0.5f, 0}, Dir::Left},
        {{0, -2, 0}, Dir::Up},
        {{-1, -1, 0}, Dir::Left},
        {{0.2f, -0.3f, 9}, Dir::Up},
        {{1e-3f, 50, 0}, Dir::Down},
    };
    for (const auto& [vec, expected] : cases) {
        EXPECT_EQ(Dir::Vector2Dir(vec), expected) << vec.x << "," << vec.y;
    }
}

// Sectors are centred on the directions, with edges 22.5 degrees to either side. (0.1, -1) is
// about 6 degrees off and stays Up, while (-0.5, -1) is about 27 degrees off and becomes LeftUp.
TEST(DirTest, Vector2Dir8UsesFortyFiveDegreeSectors)
{
    const std::vector<std::pair<glm::vec3, int>> cases{
        {{0, 0, 0}, Dir::None},
        {{0, -1, 0}, Dir::Up},
        {{0.1f, -1, 0}, Dir::Up},
        {{-0.1f, -1, 0}, Dir::Up},
        {{1, -1, 0}, Dir::UpRight},
        {{1, -0.1f, 0}, Dir::Right},
        {{1, 0, 0}, Dir::Right},
        {{1, 1, 0}, Dir::RightDown},
        {{0.1f, 1, 0}, Dir::Down},
        {{0, 1, 0}, Dir::Down},
        {{-1, 1, 0}, Dir::DownLeft},
        {{-1, 0.1f, 0}, Dir::Left},
        {{-1, 0, 0}, Dir::Left},
        {{-1, -1, 0}, Dir::LeftUp},
        {{-0.5f, -1, 0}, Dir::LeftUp},
        {{0.5f, -1, 0}, Dir::UpRight},
    };
    for (const auto& [vec, expected] : cases) {
        EXPECT_EQ(Dir::Vector2Dir8(vec), expected) << vec.x << "," << vec.y;
    }
}

TEST(DirTest, IsRightVectorFromScreenUpIsTheRightHalf)
{
    EXPECT_TRUE(Dir::IsRightVector(Dir::UpVector, {1, 0, 0}));
    EXPECT_TRUE(Dir::IsRightVector(Dir::UpVector, {0.5f, 1, 0}));
    // The exact opposite of the source counts as right.
    EXPECT_TRUE(Dir::IsRightVector(Dir::UpVector, {0, 1, 0}));
    EXPECT_FALSE(Dir::IsRightVector(Dir::UpVector, {-0.5f, -1, 0}));
    // From a sideways source the turn is a quarter about z.
    EXPECT_TRUE(Dir::IsRightVector({1, 0, 0}, {0, -1, 0}));
    EXPECT_FALSE(Dir::IsRightVector({1, 0, 0}, {0, 1, 0}));
}

TEST(DirTest, TurnsStayInTheirRingAndAgreeWithTheTable)
{
    for (int d = 0; d < 8; ++d) {
        // Codes 0 to 3 and 4 to 7 form two separate rings, and a turn never leads from one into
        // the other.
        const int ring = d < 4 ? 0 : 4;
        for (int turned : {Dir::RevDir(d), Dir::RightDir(d), Dir::LeftDir(d)}) {
            EXPECT_GE(turned, ring) << d;
            EXPECT_LT(turned, ring + 4) << d;
        }
        EXPECT_EQ(Dir::RightDir(Dir::LeftDir(d)), d);
        EXPECT_EQ(Dir::LeftDir(Dir::RightDir(d)), d);
        EXPECT_EQ(Dir::RevDir(Dir::RevDir(d)), d);
        EXPECT_EQ(Dir::RightDir(Dir::RightDir(d)), Dir::RevDir(d));
        // Row order is the direction itself, right, left, reverse.
        const std::array<int, 4> row{d, Dir::RightDir(d), Dir::LeftDir(d), Dir::RevDir(d)};
        EXPECT_EQ(Dir::GetDirs(d), row) << d;
        // The reverse points the other way, the right turn a quarter clockwise
        // on screen (y down).
        const glm::vec3 v = Dir::Dir2Vector(d);
        // Exact comparison works because the components are 0 or ±1, and -0.0 equals 0.0.
        EXPECT_EQ(Dir::Dir2Vector(Dir::RevDir(d)), -v) << d;
        // For up, (0, -1), this gives (1, 0), which is right.
        EXPECT_EQ(Dir::Dir2Vector(Dir::RightDir(d)), glm::vec3(-v.y, v.x, 0)) << d;
    }
    // An invalid code throws here, while Dir2Vector answers one with a zero vector.
    EXPECT_THROW(Dir::GetDirs(8), std::out_of_range);
}

// Diagonal vectors are not normalised: LeftUp is (-1, -1), longer than Up.
TEST(DirTest, VectorsAndNamesOfTheTable)
{
    EXPECT_EQ(Dir::Dir2Vector(Dir::Up), glm::vec3(0, -1, 0));
    EXPECT_EQ(Dir::Dir2Vector(Dir::LeftUp), glm::vec3(-1, -1, 0));
    EXPECT_EQ(Dir::Dir2Vector(8), glm::vec3(0));
    EXPECT_EQ(Dir::Dir2Vector(-1), glm::vec3(0));
    EXPECT_EQ(Dir::Dir2Vector2(Dir::RightDown), glm::vec2(1, 1));
    EXPECT_EQ(Dir::Dir2Vector2(9), glm::vec2(0));
    EXPECT_EQ(Dir::Dir2ShortNameList[Dir::DownLeft], "DL");
    for (int d : Dir::Around) {
        EXPECT_EQ(Dir::Vector2Dir(Dir::Dir2Vector(d)), d);
    }
    // The full range needs the eight-way lookup; Vector2Dir would turn the diagonal (1, 1) into
    // Right.
    for (int d = 0; d < 8; ++d) {
        EXPECT_EQ(Dir::Vector2Dir8(Dir::Dir2Vector(d)), d);
    }
}
