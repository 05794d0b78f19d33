/*
 * Checks the stateless helpers of Utility one by one: clock texts, colours from hex text, bit
 * masks, line break marks and the current Unix time. The tests share nothing and can run in any
 * order.
 */
#include "framework/core/util/Utility.h"

#include <chrono>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

using Client::Framework::Core::Utility;

TEST(UtilityTest, ClockTextsPadEachFieldToTwoDigits)
{
    // Minutes are not wrapped into hours: 3725 is 62 * 60 + 5. For -5 the minutes come out as 0
    // and the seconds keep the sign, which does not count towards the two digits.
    const std::vector<std::pair<int, const char*>> minutes{
        {3725, "62:05"},
        {0, "00:00"},
        {59, "00:59"},
        {60, "01:00"},
        {6000, "100:00"},
        {-5, "00:-05"},
    };
    for (const auto& [time, expected] : minutes) {
        EXPECT_EQ(Utility::UnixToMMSS(time), expected) << time;
    }
    const std::vector<std::pair<std::int64_t, const char*>> hours{
        {3725, "01:02:05"},
        {0, "00:00:00"},
        {86399, "23:59:59"},
        {360000, "100:00:00"},
    };
    for (const auto& [time, expected] : hours) {
        EXPECT_EQ(Utility::UnixToHHMMSS(time), expected) << time;
    }
}

TEST(UtilityTest, ColourFromHtmlText)
{
    struct Case {
        const char* text;
        float r, g, b;
    };
    // The prefix may be "#", "0x" or absent. Two further digits are accepted but ignored, so AA
    // leaves alpha at 1.
    const std::vector<Case> cases{
        {"#FF8000", 1.0f, 128.0f / 255.0f, 0.0f},
        {"ff8000", 1.0f, 128.0f / 255.0f, 0.0f},
        {"0x00FF7F", 0.0f, 1.0f, 127.0f / 255.0f},
        {"#123456AA", 0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f},
    };
    for (const auto& c : cases) {
        const auto colour = Utility::ColorTranslator_FromHtml(c.text);
        EXPECT_NEAR(colour.r, c.r, 1e-6f) << c.text;
        EXPECT_NEAR(colour.g, c.g, 1e-6f) << c.text;
        EXPECT_NEAR(colour.b, c.b, 1e-6f) << c.text;
        EXPECT_EQ(colour.a, 1.0f) << c.text;
    }
    EXPECT_NEAR(Utility::ColorTranslator_FromHtml("#FF8000").g, 0.502f, 5e-4f);
    // "#12 456" has the right length, so it is the character check that must refuse it.
    for (const char* bad : {"#FFF", "", "#GG0000", "#12 456"}) {
        EXPECT_THROW(Utility::ColorTranslator_FromHtml(bad), std::invalid_argument) << bad;
    }
}

TEST(UtilityTest, BitsAndLineBreaks)
{
    // The second argument is a mask, not a bit index: 5 is binary 101, which contains 4 but not 2.
    EXPECT_TRUE(Utility::IsBit(5, 4));
    EXPECT_FALSE(Utility::IsBit(5, 2));
    int flag = 7;
    // A mask may clear several bits at once: 7 without 4 and 1 leaves 2.
    Utility::ClearBit(flag, 5);
    EXPECT_EQ(flag, 2);
    EXPECT_EQ(Utility::ConvertString("a\u00A5nb\u00A5n"), "a\nb\n");
    // Only a yen sign directly followed by n is a line break; a backslash with n, a bare n and a
    // lone yen sign stay.
    EXPECT_EQ(Utility::ConvertString("\\n n \u00A5"), "\\n n \u00A5");
}

// Bracketing the call between two clock readings keeps the test valid when a second turns over
// midway.
TEST(UtilityTest, UnixTimeIsWholeSecondsOfTheDeviceClock)
{
    using namespace std::chrono;
    const auto before = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    const auto now = Utility::GetUnixTime();
    const auto after = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}
