/*
 * Checks BitFlag, which treats an int as 32 flags and prints them with the highest bit first.
 */
#include "framework/core/prefs/BitFlag.h"

#include <gtest/gtest.h>

using Client::Framework::Core::BitFlag;

// 5 is binary 101: 6 (110) shares a bit with it and is contained, 2 (010) is not.
TEST(BitFlagTest, ContainTestsAnyBitWhileEqualTestsTheWholeValue)
{
    BitFlag flag(5);
    EXPECT_TRUE(flag.IsContain(4));
    EXPECT_TRUE(flag.IsContain(6));
    EXPECT_FALSE(flag.IsContain(2));
    EXPECT_FALSE(flag.IsEqual(4));
    EXPECT_TRUE(flag.IsEqual(5));
    EXPECT_EQ(flag.ToString(), "00000000000000000000000000000101");
}

TEST(BitFlagTest, AddRemoveAndSignBit)
{
    BitFlag flag;
    flag.Add(1 << 31);
    flag.Add(2);
    // Clears bits 0 and 1, though just bit 1 was set; the sign bit stays.
    flag.Remove(3);
    EXPECT_EQ(flag.Get(), static_cast<int>(0x80000000u));
    EXPECT_EQ(flag.ToString(), "10000000000000000000000000000000");
    flag.Set(-1);
    EXPECT_EQ(flag.ToString(), std::string(32, '1'));
}
