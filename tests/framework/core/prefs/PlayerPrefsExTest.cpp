/*
 * Checks PlayerPrefsEx on a temporary store, from single values up to whole containers. Longs are
 * kept as decimal text, objects as plain JSON, and lists and dictionaries as JSON packed into a
 * serialized string and then Base64. Opening the store again within a test forces the values to
 * come from the file. Failures are checked per layer, since text that cannot be unpacked and JSON
 * of the wrong shape raise different exceptions.
 */
#include "framework/core/prefs/PlayerPrefsEx.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"
#include "engine/storage/SecurePrefs.h"
#include "framework/core/prefs/Base64.h"
#include "framework/core/prefs/SerializedString.h"
#include "tests/support/TempPrefsStore.h"

using Client::Framework::Core::PlayerPrefsEx;
using Client::Framework::Core::SerializedString;

namespace {

// The shape of an inbox entry: the stored JSON carries these member names.
struct InboxRecord {
    int itemId = 0;
    int count = 0;
    std::string comment;
    std::string createdAt;
    int periodDay = 0;

    friend bool operator==(const InboxRecord&, const InboxRecord&) = default;
    // Member names become the JSON keys, and reading throws when one is missing. Renaming a member
    // therefore makes data stored under the old name unreadable.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(InboxRecord, itemId, count, comment, createdAt, periodDay)
};

// Sample for the object functions, unrelated to Engine::Settings, which holds the secrets used
// further down.
struct Settings {
    float volume = 0.0f;
    std::vector<int> slots;
    std::string name;

    friend bool operator==(const Settings&, const Settings&) = default;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Settings, volume, slots, name)
};

bool HasLineStartingWith(const std::vector<std::string>& lines, const std::string& prefix)
{
    // rfind with position 0 can match nowhere but at the start, so this tests the prefix without
    // searching the rest of the line.
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

} // namespace

using PlayerPrefsExTest = TempPrefsStore;

TEST_F(PlayerPrefsExTest, MissingKeysReadAsTheirDefaults)
{
    EXPECT_FALSE(PlayerPrefsEx::HasKey("Coins"));
    EXPECT_EQ(PlayerPrefsEx::GetInt("Coins"), 0);
    EXPECT_EQ(PlayerPrefsEx::GetInt("Coins", 7), 7);
    EXPECT_EQ(PlayerPrefsEx::GetFloat("Volume"), 0.0f);
    EXPECT_EQ(PlayerPrefsEx::GetString("UserId"), "");
    EXPECT_EQ(PlayerPrefsEx::GetLong("LifeCountTimer"), 0);
    EXPECT_TRUE(PlayerPrefsEx::GetList<InboxRecord>("ItemInventoryList").empty());
    EXPECT_TRUE((PlayerPrefsEx::GetDict<std::string, int>("Dict").empty()));
    EXPECT_EQ(PlayerPrefsEx::GetObject<Settings>("Settings"), Settings{});
    // Asked again after the reads above: falling back to a default must not create the key.
    EXPECT_FALSE(PlayerPrefsEx::HasKey("Coins"));
}

// A missing key counts as 0, so the first call gives 5 and the second 5 - 8 = -3. Going past
// INT_MAX continues at INT_MIN.
TEST_F(PlayerPrefsExTest, AddIntStartsFromZeroAndWrapsAt32Bits)
{
    PlayerPrefsEx::AddInt("Coins", 5);
    EXPECT_EQ(PlayerPrefsEx::GetInt("Coins"), 5);
    PlayerPrefsEx::AddInt("Coins", -8);
    EXPECT_EQ(PlayerPrefsEx::GetInt("Coins"), -3);

    PlayerPrefsEx::SetInt("Big", INT_MAX);
    PlayerPrefsEx::AddInt("Big", 1);
    EXPECT_EQ(PlayerPrefsEx::GetInt("Big"), INT_MIN);
}

TEST_F(PlayerPrefsExTest, ValuesSurviveReopeningTheFile)
{
    PlayerPrefsEx::SetInt("Coins", 42);
    PlayerPrefsEx::SetFloat("Interval", 2.5f);
    PlayerPrefsEx::SetString("UserId", "u-\u3042");
    // Larger than 32 bits can hold, so a cut to int would show after reopening.
    PlayerPrefsEx::SetLong("LifeCountTimer", 1700000000123LL);
    PlayerPrefsEx::SetInt("Unsaved", 9, false);
    // Needed for the value set with false just before, which must also be there after reopening.
    PlayerPrefsEx::Save();

    OpenStore();
    EXPECT_EQ(PlayerPrefsEx::GetInt("Coins"), 42);
    EXPECT_EQ(PlayerPrefsEx::GetFloat("Interval"), 2.5f);
    EXPECT_EQ(PlayerPrefsEx::GetString("UserId"), "u-\u3042");
    EXPECT_EQ(PlayerPrefsEx::GetLong("LifeCountTimer"), 1700000000123LL);
    EXPECT_EQ(PlayerPrefsEx::GetInt("Unsaved"), 9);

    // DeleteKey leaves the other keys alone, as the check on UserId shows; DeleteAll then removes
    // that one too.
    PlayerPrefsEx::DeleteKey("Coins");
    EXPECT_FALSE(PlayerPrefsEx::HasKey("Coins"));
    EXPECT_TRUE(PlayerPrefsEx::HasKey("UserId"));
    PlayerPrefsEx::DeleteAll();
    EXPECT_FALSE(PlayerPrefsEx::HasKey("UserId"));
}

// New secrets are followed by OpenStore before they are used. Reading with the matching set
// returns the value; with another set the entry looks missing and the caller's default comes back,
// without an exception.
TEST_F(PlayerPrefsExTest, SecretsFromTheSettingsKeyTheStore)
{
    Engine::Settings::Set(std::string(PlayerPrefsEx::SecretsSettingKey), {"Ab3de", "fG4hi", "jk5LM", "no6pq", "RS7tu"});
    OpenStore();
    PlayerPrefsEx::SetInt("Coins", 11);
    OpenStore();
    EXPECT_EQ(PlayerPrefsEx::GetInt("Coins"), 11);

    // Other secrets cannot read what the first ones sealed.
    Engine::Settings::Set(std::string(PlayerPrefsEx::SecretsSettingKey), {"zz1zz", "yy2yy", "xx3xx", "ww4ww", "vv5vv"});
    OpenStore();
    // The default of -1 tells an unreadable entry apart from a stored 0.
    EXPECT_EQ(PlayerPrefsEx::GetInt("Coins", -1), -1);
}

TEST_F(PlayerPrefsExTest, LongsKeepSignAndAll64Bits)
{
    // The values around 2^40 have bits set above the lower 32, and the two limits check that
    // neither sign nor range is lost on the way through text.
    for (const std::int64_t value : {std::int64_t{-12}, std::int64_t{0}, std::int64_t{1} << 40,
             -(std::int64_t{1} << 40) - 3, INT64_MAX, INT64_MIN}) {
        PlayerPrefsEx::SetLong("Timer", value);
        EXPECT_EQ(PlayerPrefsEx::GetString("Timer"), std::to_string(value));
        EXPECT_EQ(PlayerPrefsEx::GetLong("Timer"), value);
    }
}

// The whole text must be one decimal number within 64 bits: spaces, separators, fractions and the
// 20-digit value are refused. A single leading plus is accepted. An empty stored text throws,
// whereas a missing key reads as 0.
TEST_F(PlayerPrefsExTest, LongFromTextThatIsNotADecimalIsAnError)
{
    for (const char* text : {"", "abc", "12.5", " 12", "12 ", "1,000", "0x10", "+-5", "99999999999999999999"}) {
        PlayerPrefsEx::SetString("Timer", text);
        EXPECT_THROW(PlayerPrefsEx::GetLong("Timer"), PlayerPrefsEx::LongFormatError) << '"' << text << '"';
    }
    PlayerPrefsEx::SetString("Timer", "+15");
    EXPECT_EQ(PlayerPrefsEx::GetLong("Timer"), 15);
}

TEST_F(PlayerPrefsExTest, ListRoundTripsRecordsByMemberName)
{
    const std::vector<InboxRecord> inbox{
        {3, 1, "\u30ED\u30B0\u30A4\u30F3", "2026/12/23 9:05:00", 7},
        {12, 40, "", "", 0},
    };
    PlayerPrefsEx::SetList("ItemInventoryList", inbox);
    EXPECT_EQ(PlayerPrefsEx::GetList<InboxRecord>("ItemInventoryList"), inbox);

    // Undoes the packing by hand to look at the stored JSON itself; a round trip alone would not
    // notice changed member names.
    const std::string json = SerializedString::Decode(PlayerPrefsEx::GetString("ItemInventoryList"));
    const auto parsed = nlohmann::json::parse(json);
    ASSERT_EQ(parsed.size(), 2u);
    for (const char* member : {"itemId", "count", "comment", "createdAt", "periodDay"}) {
        EXPECT_TRUE(parsed[0].contains(member)) << member;
    }
    EXPECT_EQ(parsed[1]["count"], 40);

    PlayerPrefsEx::SetList("Empty", std::vector<int>{});
    // An empty list is still stored, so its key exists, unlike one that was never set.
    EXPECT_TRUE(PlayerPrefsEx::HasKey("Empty"));
    EXPECT_TRUE(PlayerPrefsEx::GetList<int>("Empty").empty());
}

// Saving logs a line starting with "SaveList:", and reading an existing key logs one starting with
// "List:". Reading a missing key logs no such line. The prefix check keeps the two apart, as
// "SaveList:" merely contains "List:".
TEST_F(PlayerPrefsExTest, ListDebugLinesOnSaveAndOnReadingAnExistingKey)
{
    ClearLines();
    EXPECT_TRUE(PlayerPrefsEx::GetList<int>("ProductLogList").empty());
    EXPECT_FALSE(HasLineStartingWith(DebugLines(), "List:"));

    PlayerPrefsEx::SetList("ProductLogList", std::vector<int>{4, 5});
    EXPECT_TRUE(HasLineStartingWith(DebugLines(), "SaveList:[4,5]"));
    // Clears the save line, so what is found next must come from the read.
    ClearLines();
    EXPECT_EQ(PlayerPrefsEx::GetList<int>("ProductLogList"), (std::vector<int>{4, 5}));
    EXPECT_TRUE(HasLineStartingWith(DebugLines(), "List:[4,5]"));
}

TEST_F(PlayerPrefsExTest, ZeroPaddedStoredTextReadsTheSame)
{
    const std::string json = R"([{"itemId":1,"count":2,"comment":"c","createdAt":"t","periodDay":3}])";
    auto bytes = SerializedString::Write(json);
    // Adds three times the original length in zero bytes. The reader has to take the text's end
    // from the data and not from the size of the buffer.
    bytes.resize(bytes.size() * 4, 0);
    PlayerPrefsEx::SetString("RecievedItemInventoryList", Client::Framework::Core::Base64::Encode(bytes));
    const auto records = PlayerPrefsEx::GetList<InboxRecord>("RecievedItemInventoryList");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], (InboxRecord{1, 2, "c", "t", 3}));
}

// The first two texts contain characters outside the Base64 alphabet; the third decodes to bytes
// but fails as a serialized string. All three must end in the same error type.
TEST_F(PlayerPrefsExTest, StoredTextThatIsNotASerializedStringIsAnError)
{
    const std::string notAStream = Client::Framework::Core::Base64::Encode(std::vector<std::uint8_t>{0x06, 0x01, 0x00});
    for (const std::string& text : {std::string("[1,2]"), std::string("@@@@"), notAStream}) {
        PlayerPrefsEx::SetString("ItemInventoryList", text);
        EXPECT_THROW(PlayerPrefsEx::GetList<int>("ItemInventoryList"), SerializedString::FormatError) << text;
        EXPECT_THROW((PlayerPrefsEx::GetDict<std::string, int>("ItemInventoryList")), SerializedString::FormatError)
            << text;
        EXPECT_THROW(PlayerPrefsEx::Deserialize(text), SerializedString::FormatError) << text;
    }
}

// The packing is valid here, so the error has to come from the JSON step: an object read as a
// list, a cut-off array, an array read as a dictionary, a key that is no number, and text where a
// float belongs.
TEST_F(PlayerPrefsExTest, JsonOfAnotherShapeFailsInTheJsonReader)
{
    PlayerPrefsEx::SetString("List", PlayerPrefsEx::Serialize(std::string(R"({"a":1})")));
    EXPECT_THROW(PlayerPrefsEx::GetList<int>("List"), nlohmann::json::exception);
    PlayerPrefsEx::SetString("List", PlayerPrefsEx::Serialize(std::string("[1,")));
    EXPECT_THROW(PlayerPrefsEx::GetList<int>("List"), nlohmann::json::exception);
    PlayerPrefsEx::SetString("Dict", PlayerPrefsEx::Serialize(std::string("[1,2]")));
    EXPECT_THROW((PlayerPrefsEx::GetDict<std::string, int>("Dict")), nlohmann::json::exception);
    PlayerPrefsEx::SetString("Dict", PlayerPrefsEx::Serialize(std::string(R"({"x":1})")));
    EXPECT_THROW((PlayerPrefsEx::GetDict<int, int>("Dict")), nlohmann::json::exception);
    // Written directly, because objects are stored without the packing used for lists and
    // dictionaries.
    PlayerPrefsEx::SetString("Object", R"({"volume":"loud"})");
    EXPECT_THROW(PlayerPrefsEx::GetObject<Settings>("Object"), nlohmann::json::exception);
}

TEST_F(PlayerPrefsExTest, DictionariesStoreKeysAsMemberNames)
{
    const std::map<std::string, int> counts{{"hat", 2}, {"neck", 0}};
    PlayerPrefsEx::SetDict("Counts", counts);
    EXPECT_EQ((PlayerPrefsEx::GetDict<std::string, int>("Counts")), counts);

    const std::map<int, InboxRecord> byId{{-4, {1, 1, "a", "b", 2}}, {120, {}}};
    PlayerPrefsEx::SetDict("ById", byId);
    EXPECT_EQ((PlayerPrefsEx::GetDict<int, InboxRecord>("ById")), byId);
    const auto stored = nlohmann::json::parse(PlayerPrefsEx::Deserialize(PlayerPrefsEx::GetString("ById")));
    // By default nlohmann writes a map with int keys as an array of pairs, so the keys must be
    // turned into text, such as "-4", to get an object.
    EXPECT_TRUE(stored.is_object());
    EXPECT_TRUE(stored.contains("-4"));
    EXPECT_TRUE(stored.contains("120"));
}

TEST_F(PlayerPrefsExTest, ObjectsAreStoredAsPlainJson)
{
    const Settings settings{0.75f, {1, 2, 3}, "\u540D\u524D"};
    PlayerPrefsEx::SetObject("Settings", settings);
    EXPECT_EQ(PlayerPrefsEx::GetObject<Settings>("Settings"), settings);
    // The stored string parses as JSON without Deserialize.
    EXPECT_EQ(nlohmann::json::parse(PlayerPrefsEx::GetString("Settings"))["name"], "\u540D\u524D");
}

TEST_F(PlayerPrefsExTest, SerializeIsTheBase64OfAFullBuffer)
{
    const std::string empty = PlayerPrefsEx::Serialize(std::string());
    // Base64 turns each started group of 3 bytes into 4 characters: 256 bytes make 86 groups and
    // 344 characters. Even an empty text takes up the full buffer.
    EXPECT_EQ(empty.size(), 344u); // 256 bytes
    EXPECT_EQ(empty.substr(0, 32), "AAEAAAD/////AQAAAAAAAAAGAQAAAAAL");
    EXPECT_EQ(PlayerPrefsEx::Deserialize(empty), "");
    const std::string text(200, 'x');
    EXPECT_EQ(PlayerPrefsEx::Deserialize(PlayerPrefsEx::Serialize(text)), text);
}
