/*
 * Checks a text formatter that replaces numbered items such as {0,5:F1} with arguments, each with
 * an optional width and number format. Tables of format, arguments and expected text are run
 * through Format, while a log callback collects the reported errors. Well-formed input must report
 * none; faulty items must stay in the text as written and yield one line per call. The last test
 * puts the default log back and reads standard error.
 */
#include "framework/core/format/StringFormat.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Client::Framework::Core::FormatArg;
using Client::Framework::Core::StringFormat;

// Collects what the formatter reports so each test can say how many error
// lines it expects; the default callback is put back afterwards.
class StringFormatTest : public testing::Test {
protected:
    void SetUp() override
    {
        StringFormat::SetLogCallback([this](const std::string& line) { errors.push_back(line); });
    }
    // The callback writes into this fixture, so it must not stay installed once the fixture is
    // gone.
    void TearDown() override { StringFormat::SetLogCallback({}); }

    std::vector<std::string> errors;
};

struct Case {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

// Runs cases that must format without a report. The errors are emptied for each case, so a report
// is shown with the format that caused it.
void ExpectAll(const std::vector<Case>& cases, std::vector<std::string>& errors)
{
    for (const auto& c : cases) {
        errors.clear();
        EXPECT_EQ(StringFormat::Format(c.format, c.args), c.expected) << "format: " << c.format;
        EXPECT_TRUE(errors.empty()) << "format: " << c.format << " reported: " << (errors.empty() ? "" : errors[0]);
    }
}

TEST_F(StringFormatTest, IndexesInAnyOrderRepeatedAndEscapedBraces)
{
    // Doubled braces are taken in pairs from the left: in "{{{0}}}" the first two give "{", then
    // {0} gives 5, and the last two give "}". A null text counts as empty.
    ExpectAll(
        {
            {"{0}", {5}, "5"},
            {"{1}{0}{1}", {"a", "b"}, "bab"},
            {"Score {0} / {1}", {12, 34}, "Score 12 / 34"},
            {"{{0}}", {5}, "{0}"},
            {"{{{0}}}", {5}, "{5}"},
            {"no items", {}, "no items"},
            {"", {}, ""},
            {"{0}{1}{2}{3}", {true, false, 'x', std::string("txt")}, "TrueFalsextxt"},
            // Texts and bools ignore a format, as the texts' runtime does.
            {"{0:D2}|{1:F3}", {"ab", true}, "ab|True"},
            {"{0}", {static_cast<const char*>(nullptr)}, ""},
        },
        errors);
}

TEST_F(StringFormatTest, IntegerFormats)
{
    // The digit count of D leaves out the sign, so -5 with D3 gives -005, and it is a minimum, so
    // 125 keeps its digits under D2. Hex shows a negative number in the width of its own type: -1
    // has 8 digits as an int and 16 as a 64-bit value. The smallest integers are included because
    // their positive counterpart does not fit the same type.
    ExpectAll(
        {
            // The clock texts of the game.
            {"{0:D2}:{1:D2}:{2:D2}", {1, 2, 3}, "01:02:03"},
            {"{0:D2}:{1:D2}", {125, 7}, "125:07"},
            {"{0:D1}:{1:D2} - {2:D1}:{3:D2}", {0, 5, 0, 15}, "0:05 - 0:15"},
            {"{0:D3}", {-5}, "-005"},
            {"{0:d4}", {42}, "0042"},
            {"{0:D}", {std::numeric_limits<std::int32_t>::min()}, "-2147483648"},
            {"{0}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
            {"{0}", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
            {"{0}", {4000000000u}, "4000000000"},
            {"{0:X}", {255}, "FF"},
            {"{0:x4}", {255}, "00ff"},
            {"{0:X}", {-1}, "FFFFFFFF"},
            {"{0:X}", {std::int64_t{-1}}, "FFFFFFFFFFFFFFFF"},
            {"{0:X2}", {0}, "00"},
            {"{0:F}", {5}, "5.00"},
            {"{0:F3}", {-7}, "-7.000"},
            {"{0:N}", {1234567}, "1,234,567.00"},
            {"{0:N0}", {-1234567}, "-1,234,567"},
            {"{0:N0}", {100}, "100"},
            {"{0:N0}", {0}, "0"},
            {"{0:G}", {77}, "77"},
        },
        errors);
}

TEST_F(StringFormatTest, FixedAndGroupedRoundHalfAwayFromZero)
{
    // Rounding may carry into a new digit, so grouping has to follow it: 999.5 with N0 becomes
    // 1000 and only then 1,000. The sign is likewise settled after rounding, which turns -0.001
    // into 0.00 but keeps -0.125 as -0.13. NaN and the infinities are written as words, whatever
    // the format.
    ExpectAll(
        {
            {"{0:F1}%", {12.345}, "12.3%"},
            {"{0:F1}%", {99.96}, "100.0%"},
            {"{0:F}", {3.14159}, "3.14"},
            // Halves away from zero, also where the binary value lies just
            // below the half (2.675 is 2.67499999...).
            {"{0:F2}", {0.125}, "0.13"},
            {"{0:F2}", {-0.125}, "-0.13"},
            {"{0:F2}", {2.675}, "2.68"},
            {"{0:F0}", {2.5}, "3"},
            {"{0:F0}", {-2.5}, "-3"},
            {"{0:F1}", {0.05}, "0.1"},
            {"{0:F1}", {0.04}, "0.0"},
            {"{0:F1}", {2.25f}, "2.3"},
            {"{0:F2}", {0.1f}, "0.10"},
            // A value that rounds to zero loses its sign.
            {"{0:F2}", {-0.001}, "0.00"},
            {"{0:F1}", {-0.0}, "0.0"},
            {"{0:F2}", {1e20}, "100000000000000000000.00"},
            {"{0:F3}", {0.0005}, "0.001"},
            {"{0:N}", {1234.5}, "1,234.50"},
            {"{0:N1}", {-1234.56}, "-1,234.6"},
            {"{0:N0}", {999.5}, "1,000"},
            {"{0:n2}", {0.5}, "0.50"},
            {"{0:F1}", {std::nan("")}, "NaN"},
            {"{0:N1}", {-std::numeric_limits<double>::infinity()}, "-Infinity"},
        },
        errors);
}

TEST_F(StringFormatTest, FloatingPointWithoutFormat)
{
    // Doubles show up to 15 significant digits, so 0.1 + 0.2 reads 0.3, and floats up to 7. The
    // exponent form starts when the power of ten reaches that count: 1e15 uses it, while
    // 123456789012345, at power 14, does not; for a float 16777216 is already past it. At the
    // small end 0.0001 is still written out and 0.00001 is not. The exponent has at least two
    // digits.
    ExpectAll(
        {
            {"{0}", {0.5}, "0.5"},
            {"{0}", {1.0}, "1"},
            {"{0}", {1.25}, "1.25"},
            {"{0}", {0.1 + 0.2}, "0.3"},
            {"{0}", {-0.0}, "0"},
            {"{0}", {1e20}, "1E+20"},
            {"{0}", {1e15}, "1E+15"},
            {"{0}", {123456789012345.0}, "123456789012345"},
            {"{0}", {1.5e-7}, "1.5E-07"},
            {"{0}", {0.0001}, "0.0001"},
            {"{0}", {0.00001}, "1E-05"},
            {"{0}", {-2.5e300}, "-2.5E+300"},
            {"{0}", {0.1f}, "0.1"},
            {"{0}", {1234567.0f}, "1234567"},
            {"{0}", {16777216.0f}, "1.677722E+07"},
            {"{0:G}", {3.5}, "3.5"},
            {"{0}", {std::numeric_limits<double>::infinity()}, "Infinity"},
            {"{0}", {std::nanf("")}, "NaN"},
        },
        errors);
}

TEST_F(StringFormatTest, AlignmentCountsCodePoints)
{
    // A positive width pads on the left, a negative one on the right, and a text longer than the
    // width is not cut. The two Japanese characters take six bytes in UTF-8 but count as two, so a
    // width of 4 adds two spaces. The number format is applied first: 3.14159 becomes 3.1 and is
    // then padded to 6.
    ExpectAll(
        {
            {"[{0,5}]", {42}, "[   42]"},
            {"[{0,-5}]", {42}, "[42   ]"},
            {"[{0,2}]", {"abc"}, "[abc]"},
            {"[{0,0}]", {"abc"}, "[abc]"},
            {"[{0,4}]", {"日本"}, "[  日本]"},
            {"[{0,-3}]", {"é"}, "[é  ]"},
            {"[{0,6:F1}]", {3.14159}, "[   3.1]"},
            {"[{0,-6:D3}]", {-7}, "[-007  ]"},
            {"[{0 , -4 :D2}]", {7}, "[07  ]"},
        },
        errors);
}

TEST_F(StringFormatTest, MalformedItemsStayAsWrittenWithOneError)
{
    // Only the faulty part is kept as written; sound items around it are still replaced. In
    // "{0:{1}}" the second opening brace ends the first item, so "{0:" stays, {1} becomes b, and
    // the last brace stays too. Indexes, widths and digit counts that are too large are treated as
    // faults like the rest.
    const std::vector<Case> cases = {
        {"a {0", {1}, "a {0"},
        {"a {0:D2", {1}, "a {0:D2"},
        {"{2} and {0}", {1}, "{2} and 1"},
        {"{0}", {}, "{0}"},
        {"x}y{0}", {1}, "x}y1"},
        {"{0}}", {1}, "1}"},
        {"{0:Q} and {0}", {7}, "{0:Q} and 7"},
        {"{0:00}", {7}, "{0:00}"},
        {"{0:D2}", {1.5}, "{0:D2}"},
        {"{0:X}", {1.5f}, "{0:X}"},
        {"{0:G3}", {1}, "{0:G3}"},
        {"{ 0}", {1}, "{ 0}"},
        {"{-1}", {1}, "{-1}"},
        {"{a}{0}", {1}, "{a}1"},
        {"{0,}", {1}, "{0,}"},
        {"{0,x}", {1}, "{0,x}"},
        {"{0 x}", {1}, "{0 x}"},
        {"{1} {0", {"a", "b"}, "b {0"},
        {"{0:{1}}", {"a", "b"}, "{0:b}"},
        {"{99999999999}", {1}, "{99999999999}"},
        {"{0,99999999}", {1}, "{0,99999999}"},
        {"{0:D1000}", {1}, "{0:D1000}"},
        {"{", {}, "{"},
        {"}", {}, "}"},
    };
    for (const auto& c : cases) {
        errors.clear();
        EXPECT_EQ(StringFormat::Format(c.format, c.args), c.expected) << "format: " << c.format;
        // Has to stop the test on failure, because the next line reads errors[0]. That line must
        // quote the whole format, so the faulty call can be found from the log.
        ASSERT_EQ(errors.size(), 1u) << "format: " << c.format;
        EXPECT_NE(errors[0].find(c.format), std::string::npos) << errors[0];
    }
}

TEST_F(StringFormatTest, SeveralFaultsInOneCallGiveOneLine)
{
    // Three faults: index 5, index 6 and the lone closing brace. The first is described and the
    // other two are counted, while {0} is still replaced by 1.
    EXPECT_EQ(StringFormat::Format("{5} {0} {6} }", 1), "{5} 1 {6} }");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("index 5 out of range (1 arguments)"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("and 2 more"), std::string::npos) << errors[0];
}

TEST_F(StringFormatTest, VariadicFormAcceptsEveryArgumentKind)
{
    const std::string name = "Runner";
    std::vector<FormatArg> list{1, "two"};
    // A vector of arguments is taken as the argument list itself, not as one single argument.
    EXPECT_EQ(StringFormat::Format("{0}:{1}", list), "1:two");
    EXPECT_EQ(StringFormat::Format("{0} {1} {2} {3} {4}", name, std::string_view("v"), 3L, 2.5f, std::size_t{9}),
        "Runner v 3 2.5 9");
    // Escaped braces are resolved even when no arguments are given.
    EXPECT_EQ(StringFormat::Format("{{}}"), "{}");
    EXPECT_TRUE(errors.empty());
}

TEST(StringFormatDefaultLog, WritesErrorsToStandardError)
{
    // Set here as well, so the test does not depend on what ran before it.
    StringFormat::SetLogCallback({});
    testing::internal::CaptureStderr();
    EXPECT_EQ(StringFormat::Format("{3}", 1), "{3}");
    // Ends the capture before the check, so a failure message is printed as usual.
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_NE(output.find("StringFormat: index 3 out of range"), std::string::npos) << output;
}

} // namespace
