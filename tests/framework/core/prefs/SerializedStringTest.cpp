#include "framework/core/prefs/SerializedString.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/prefs/Base64.h"

using Client::Framework::Core::Base64;
using Client::Framework::Core::SerializedString;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

// Header record, then the string record's type and object id.
const std::vector<std::uint8_t> Prologue{0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00};

std::vector<std::uint8_t> Stream(std::vector<std::uint8_t> lengthAndText, std::vector<std::uint8_t> tail = {0x0B})
{
    std::vector<std::uint8_t> bytes = Prologue;
    bytes.insert(bytes.end(), lengthAndText.begin(), lengthAndText.end());
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

} // namespace

TEST(Base64Test, MatchesTheStandardVectorsBothWays)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF\xBF", "+/+/"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded) << plain;
        std::vector<std::uint8_t> decoded;
        ASSERT_TRUE(Base64::Decode(encoded, decoded)) << encoded;
        EXPECT_EQ(decoded, Bytes(plain)) << encoded;
    }
}

TEST(Base64Test, RefusesTextOutsideTheStandardForm)
{
    for (const char* text : {"Zg=", "Zg", "Zm9v=", "Zg==Zg==", "Z===", "=Zg=", "Zm-v", "Zm_v", "Zm9v\n", "Zg=a"}) {
        std::vector<std::uint8_t> decoded;
        EXPECT_FALSE(Base64::Decode(text, decoded)) << text;
    }
}

TEST(SerializedStringTest, EmptyStringIsHeaderEmptyStringRecordAndEndInAFullBuffer)
{
    const auto bytes = SerializedString::Write("");
    EXPECT_EQ(bytes.size(), 256u);
    const auto expected = Stream({0x00});
    ASSERT_EQ(expected.size(), 24u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 24), expected);
    for (std::size_t i = 24; i < bytes.size(); ++i) {
        ASSERT_EQ(bytes[i], 0) << "byte " << i;
    }
}

TEST(SerializedStringTest, LengthPrefixAndBufferSizeFollowTheText)
{
    struct Case {
        std::size_t length;
        std::vector<std::uint8_t> prefix;
        std::size_t bufferSize;
    };
    const std::vector<Case> cases{
        {1, {0x01}, 256},
        {127, {0x7F}, 256},
        {128, {0x80, 0x01}, 256},
        {200, {0xC8, 0x01}, 256},
        {231, {0xE7, 0x01}, 256}, // 23 + 2 + 231 = 256 exactly
        {232, {0xE8, 0x01}, 512},
        {300, {0xAC, 0x02}, 512},
        {16384, {0x80, 0x80, 0x01}, 32768},
    };
    for (const auto& c : cases) {
        const std::string text(c.length, 'a');
        const auto bytes = SerializedString::Write(text);
        EXPECT_EQ(bytes.size(), c.bufferSize) << c.length;
        auto expected = Prologue;
        expected.insert(expected.end(), c.prefix.begin(), c.prefix.end());
        expected.insert(expected.end(), text.begin(), text.end());
        expected.push_back(0x0B);
        ASSERT_GE(bytes.size(), expected.size());
        EXPECT_EQ(
            std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(expected.size())),
            expected)
            << c.length;
        EXPECT_EQ(SerializedString::Read(bytes), text);
    }
}

TEST(SerializedStringTest, LengthCountsUtf8Bytes)
{
    const std::string text = "\u30B3\u30A4\u30F3"; // three characters, nine bytes
    const auto bytes = SerializedString::Write(text);
    EXPECT_EQ(bytes[22], 9);
    EXPECT_EQ(SerializedString::Decode(SerializedString::Encode(text)), text);
}

TEST(SerializedStringTest, ReadIgnoresWhateverFollowsTheEndRecord)
{
    const std::string text = R"([{"itemId":3,"count":1}])";
    auto bytes = SerializedString::Write(text);
    const std::size_t end = Prologue.size() + 1 + text.size() + 1;

    const std::vector<std::uint8_t> trimmed(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(end));
    auto longer = bytes;
    longer.resize(4096, 0);
    auto garbage = trimmed;
    garbage.insert(garbage.end(), {0x06, 0xFF, 0x00, 0x42});

    for (const auto& variant : {bytes, trimmed, longer, garbage}) {
        EXPECT_EQ(SerializedString::Decode(Base64::Encode(variant)), text) << variant.size();
    }
}

TEST(SerializedStringTest, MalformedStreamsAreFormatErrors)
{
    auto wrongHeader = Stream({0x00});
    wrongHeader[0] = 0x01;
    auto wrongVersion = Stream({0x00});
    wrongVersion[9] = 0x02;
    auto notAString = Stream({0x00});
    notAString[17] = 0x07;
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases{
        {"empty", {}},
        {"header only", std::vector<std::uint8_t>(Prologue.begin(), Prologue.begin() + 17)},
        {"wrong header record", wrongHeader},
        {"wrong version", wrongVersion},
        {"not a string record", notAString},
        {"no end record", Stream({0x01, 'a'}, {})},
        {"wrong end record", Stream({0x01, 'a'}, {0x0C})},
        {"length beyond the data", Stream({0x05, 'a'})},
        {"unterminated length", Stream({0x80, 0x80, 0x80, 0x80, 0x80, 0x01})},
        {"length beyond int32", Stream({0xFF, 0xFF, 0xFF, 0xFF, 0x0F})},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_THROW(SerializedString::Read(bytes), SerializedString::FormatError) << name;
        EXPECT_THROW(SerializedString::Decode(Base64::Encode(bytes)), SerializedString::FormatError) << name;
    }
    EXPECT_THROW(SerializedString::Decode("not base64!"), SerializedString::FormatError);
}
