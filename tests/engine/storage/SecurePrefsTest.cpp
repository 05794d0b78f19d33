/*
 * Exercises the encrypted preference layer against a real SQLite file in a temporary folder. A
 * test starts with an open store and five known secrets; values written through SecurePrefs land
 * as rows of the same prefs table that PlayerPrefs uses, under names derived by StoredKey. The
 * tests read them back, change rows directly on disk or swap the secrets, then check the value
 * returned and how many lines were logged. The store is closed before rows are edited or counted
 * from outside, and teardown searches the captured log for the secrets.
 */
#include "engine/storage/SecurePrefs.h"

#include <gtest/gtest.h>

#include "StorageTestSupport.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

using Engine::PlayerPrefs;
using Engine::SecurePrefs;
using StorageTest::LogCapture;
using StorageTest::RawDatabase;
using StorageTest::TempFolder;

// Five strings of exactly five ASCII letters or digits, which is the shape SetKeys accepts; the
// refusal test near the end shows other lengths and characters being turned away.
const std::array<std::string, 5> Keys{"Ab3dE", "fG5hI", "j7KlM", "NoP9q", "rS1tU"};

class SecurePrefsTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a closed
    // store or without secrets.
    void SetUp() override
    {
        ASSERT_TRUE(PlayerPrefs::Open(File()));
        ASSERT_TRUE(SecurePrefs::SetKeys(Keys));
    }
    void TearDown() override
    {
        PlayerPrefs::Close();
        // The secrets outlive a Close, as the round-trip test relies on, so they need their own
        // reset. The log is searched after this call, which puts lines written while closing under
        // the same rule.
        SecurePrefs::ClearKeys();
        // Whatever a test did, no secret may have reached a log line.
        for (const std::string& key : Keys) {
            EXPECT_FALSE(log.AnyContains(key)) << "a secret string was logged";
        }
    }
    std::filesystem::path File() const { return temp / "prefs.db"; }

    /// Closes the store, lets `edit` work on the file directly, then reopens.
    template <typename Edit> void EditOnDisk(Edit edit)
    {
        // The inner block ends the raw connection before the store opens the file again, so the
        // two never hold it together. The store therefore loads the edited rows afresh instead of
        // answering from what it held before.
        PlayerPrefs::Close();
        {
            RawDatabase raw(File());
            edit(raw);
        }
        ASSERT_TRUE(PlayerPrefs::Open(File()));
    }

    // Looks the row up by its derived name, which depends on the secrets set at that moment. A
    // missing row is a non-fatal failure and yields an empty string, since a fatal assertion can't
    // be used in a function that returns a value.
    std::string StoredValue(RawDatabase& raw, std::string_view key)
    {
        const auto values = raw.Column("SELECT value FROM prefs WHERE key = ?1", {SecurePrefs::StoredKey(key)});
        EXPECT_EQ(values.size(), 1u) << key;
        return values.empty() ? std::string() : values[0];
    }

    // Members are destroyed after TearDown has run, so the folder is removed once the store has
    // let go of the file.
    TempFolder temp;
    LogCapture log;
};

TEST_F(SecurePrefsTest, RoundTripsAndDefaults)
{
    EXPECT_EQ(SecurePrefs::GetInt("Coins"), 0);
    EXPECT_EQ(SecurePrefs::GetInt("Coins", 9), 9);
    EXPECT_EQ(SecurePrefs::GetFloat("Interval", 2.5f), 2.5f);
    EXPECT_EQ(SecurePrefs::GetString("UserId", "none"), "none");
    EXPECT_FALSE(SecurePrefs::HasKey("Coins"));

    SecurePrefs::SetInt("Coins", -123456);
    SecurePrefs::SetFloat("Interval", 0.1f);
    // The explicit length of 7 keeps the zero byte inside the string; built from the bare literal
    // it would stop at "abc" and the test would not cover embedded zeros.
    SecurePrefs::SetString("UserId", std::string("abc\0def", 7));
    SecurePrefs::SetString("Empty", "");
    // Pending writes read back before any Save.
    EXPECT_EQ(SecurePrefs::GetInt("Coins"), -123456);
    ASSERT_TRUE(SecurePrefs::Save());

    // Reopening without another SetKeys shows that the values come from the file and that the
    // secrets stay in force across a Close.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    EXPECT_TRUE(SecurePrefs::HasKey("Coins"));
    EXPECT_EQ(SecurePrefs::GetInt("Coins"), -123456);
    EXPECT_EQ(SecurePrefs::GetFloat("Interval"), 0.1f);
    EXPECT_EQ(SecurePrefs::GetString("UserId"), std::string("abc\0def", 7));
    // A stored empty string is a real value, so the default must not replace it.
    EXPECT_EQ(SecurePrefs::GetString("Empty", "default"), "");

    SecurePrefs::DeleteKey("Coins");
    EXPECT_FALSE(SecurePrefs::HasKey("Coins"));
    EXPECT_EQ(SecurePrefs::GetInt("Coins", 4), 4);
    // Reading an absent or deleted key is normal and must stay silent; a warning is kept for rows
    // that exist but can't be opened.
    EXPECT_TRUE(log.Lines(Engine::Log::Level::Warning).empty());
}

TEST_F(SecurePrefsTest, DeleteAllWipesPlainAndEncryptedKeys)
{
    SecurePrefs::SetInt("Coins", 1);
    PlayerPrefs::SetInt("PlainKey", 2);
    ASSERT_TRUE(SecurePrefs::Save());
    SecurePrefs::DeleteAll();
    ASSERT_TRUE(SecurePrefs::Save());
    EXPECT_FALSE(SecurePrefs::HasKey("Coins"));
    EXPECT_FALSE(PlayerPrefs::HasKey("PlainKey"));
    PlayerPrefs::Close();
    // Counting rows in the file catches leftovers that HasKey could miss, such as a row under a
    // name nobody asks for.
    EXPECT_EQ(RawDatabase(File()).Column("SELECT count(*) FROM prefs"), std::vector<std::string>{"0"});
}

TEST_F(SecurePrefsTest, FileHoldsNoKeyNameOrValueInClear)
{
    const std::vector<std::pair<std::string, std::string>> strings{
        {"LobiUserNameSecretKey", "PlayerNameInClearText"}, {"ItemPossessionKey", "1001:25,1002:7"}};
    for (const auto& [key, value] : strings) {
        SecurePrefs::SetString(key, value);
    }
    SecurePrefs::SetInt("CoinsBalanceKey", 987654321);
    ASSERT_TRUE(SecurePrefs::Save());

    auto expectClean = [&](const std::string& bytes, const std::string& where) {
        SCOPED_TRACE(where);
        for (const auto& [key, value] : strings) {
            EXPECT_EQ(bytes.find(key), std::string::npos) << key;
            EXPECT_EQ(bytes.find(value), std::string::npos) << value;
        }
        EXPECT_EQ(bytes.find("CoinsBalanceKey"), std::string::npos);
        EXPECT_EQ(bytes.find("987654321"), std::string::npos);
        // The number could also leak as its four bytes in memory order rather than as digits, so
        // that form is searched for too.
        const int raw = 987654321;
        EXPECT_EQ(bytes.find(std::string(reinterpret_cast<const char*>(&raw), sizeof raw)), std::string::npos);
    };
    // While open the commit sits in the WAL; after close it is checkpointed into the main file.
    const std::string wal = StorageTest::ReadBytes(temp / "prefs.db-wal");
    // ReadBytes gives an empty string for a missing file, and a search in that finds nothing.
    // Without this assertion the check on the WAL could pass without having looked at any data.
    ASSERT_FALSE(wal.empty());
    expectClean(wal, "wal");
    expectClean(StorageTest::ReadBytes(File()), "db while open");
    PlayerPrefs::Close();
    expectClean(StorageTest::ReadBytes(File()), "db after close");
}

TEST_F(SecurePrefsTest, TamperedValueReadsAsDefaultAndOthersSurvive)
{
    SecurePrefs::SetInt("Coins", 500);
    SecurePrefs::SetInt("Gems", 20);
    SecurePrefs::SetString("UserId", "user-1");
    ASSERT_TRUE(SecurePrefs::Save());

    EditOnDisk([&](RawDatabase& raw) {
        std::string value = StoredValue(raw, "Coins");
        // With more than 20 characters, the middle one lies well away from any padding at the end.
        ASSERT_GT(value.size(), 20u);
        // Swap one Base64 character in the middle for another valid one, so
        // the damage is in the sealed bytes and not in the encoding.
        char& c = value[value.size() / 2];
        // Picks 'A' unless the character already is 'A', so the value is certain to change.
        c = c == 'A' ? 'B' : 'A';
        raw.Execute("UPDATE prefs SET value = ?1 WHERE key = ?2", {value, SecurePrefs::StoredKey("Coins")});
    });

    log.Clear();
    EXPECT_EQ(SecurePrefs::GetInt("Coins", -1), -1);
    const auto warnings = log.Lines(Engine::Log::Level::Warning);
    // Fatal, because the next lines index the first warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text.find("Coins"), std::string::npos) << "the warning names no key";
    EXPECT_EQ(warnings[0].text.find("500"), std::string::npos) << "the warning shows no value";
    EXPECT_EQ(SecurePrefs::GetInt("Gems"), 20);
    EXPECT_EQ(SecurePrefs::GetString("UserId"), "user-1");
    // Writing the key again repairs it.
    SecurePrefs::SetInt("Coins", 501);
    EXPECT_EQ(SecurePrefs::GetInt("Coins"), 501);
}

TEST_F(SecurePrefsTest, ValueCopiedOntoAnotherKeyFailsAuthentication)
{
    SecurePrefs::SetInt("Coins", 99999);
    SecurePrefs::SetInt("Gems", 1);
    ASSERT_TRUE(SecurePrefs::Save());

    EditOnDisk([&](RawDatabase& raw) {
        // The copied value is intact and was sealed with the same secrets; just the row it sits in
        // is different. That it is refused shows a value is tied to its key, so a large Coins
        // amount can't be moved to Gems.
        raw.Execute(
            "UPDATE prefs SET value = ?1 WHERE key = ?2", {StoredValue(raw, "Coins"), SecurePrefs::StoredKey("Gems")});
    });

    log.Clear();
    EXPECT_EQ(SecurePrefs::GetInt("Gems", -1), -1);
    EXPECT_EQ(log.Lines(Engine::Log::Level::Warning).size(), 1u);
    EXPECT_EQ(SecurePrefs::GetInt("Coins"), 99999);
}

TEST_F(SecurePrefsTest, GarbledOrForeignValuesReadAsDefault)
{
    struct Case {
        const char* name;
        std::string stored;
    };
    for (const Case& c : std::vector<Case>{
             {"not base64", "!!!not base64!!!"},
             {"empty", ""},
             {"too short", "AAAA"},
             {"plain number text", "500"},
         }) {
        SCOPED_TRACE(c.name);
        // Writing through PlayerPrefs under the derived name skips the encryption, which puts the
        // raw text where SecurePrefs expects a sealed value. "AAAA" is valid Base64 but decodes to
        // just three bytes, so it gets past the decoding and must fail on length.
        PlayerPrefs::SetString(SecurePrefs::StoredKey("Coins"), c.stored);
        log.Clear();
        EXPECT_EQ(SecurePrefs::GetInt("Coins", 7), 7);
        EXPECT_EQ(log.Lines(Engine::Log::Level::Warning).size(), 1u);
    }
}

TEST_F(SecurePrefsTest, ValueReadAsAnotherTypeIsTheDefault)
{
    SecurePrefs::SetString("Mixed", "text");
    SecurePrefs::SetInt("Number", 3);
    log.Clear();
    EXPECT_EQ(SecurePrefs::GetInt("Mixed", -1), -1);
    EXPECT_EQ(SecurePrefs::GetFloat("Number", -1.0f), -1.0f);
    EXPECT_EQ(SecurePrefs::GetString("Number", "d"), "d");
    // Three reads with the wrong type give three warnings, one each; no conversion is attempted,
    // not even from int to float.
    EXPECT_EQ(log.Lines(Engine::Log::Level::Warning).size(), 3u);
}

TEST_F(SecurePrefsTest, OtherSecretsCannotReadTheValues)
{
    SecurePrefs::SetInt("Coins", 42);
    // Taken before the secrets change, because afterwards StoredKey gives another name for the
    // same key.
    const std::string storedUnderFirstKeys = SecurePrefs::StoredKey("Coins");
    ASSERT_TRUE(SecurePrefs::Save());

    // Just the last character of the last string differs, U against V, so every part of the
    // secrets has to count.
    ASSERT_TRUE(SecurePrefs::SetKeys({"Ab3dE", "fG5hI", "j7KlM", "NoP9q", "rS1tV"}));
    EXPECT_NE(SecurePrefs::StoredKey("Coins"), storedUnderFirstKeys);
    EXPECT_FALSE(SecurePrefs::HasKey("Coins"));
    // Even the row moved under the new name does not open with other keys.
    PlayerPrefs::SetString(SecurePrefs::StoredKey("Coins"), PlayerPrefs::GetString(storedUnderFirstKeys));
    EXPECT_EQ(SecurePrefs::GetInt("Coins", -1), -1);

    // The first row was never touched, so going back to the old secrets makes 42 readable again.
    ASSERT_TRUE(SecurePrefs::SetKeys(Keys));
    EXPECT_EQ(SecurePrefs::GetInt("Coins"), 42);
}

TEST_F(SecurePrefsTest, BadSecretsAreRefusedAndAnUnconfiguredStoreActsEmpty)
{
    SecurePrefs::SetInt("Coins", 5);
    ASSERT_TRUE(SecurePrefs::Save());
    SecurePrefs::ClearKeys();
    ASSERT_FALSE(SecurePrefs::IsConfigured());

    // The cases are one character short, one too long, a hyphen, a space, an empty string, and an
    // accented letter. The last is five bytes long in UTF-8, so a check of the byte length alone
    // would let it through.
    for (const std::array<std::string, 5>& keys : std::vector<std::array<std::string, 5>>{
             {"Ab3d", "fG5hI", "j7KlM", "NoP9q", "rS1tU"},
             {"Ab3dEx", "fG5hI", "j7KlM", "NoP9q", "rS1tU"},
             {"Ab3dE", "fG-hI", "j7KlM", "NoP9q", "rS1tU"},
             {"Ab3dE", "fG5hI", "j7 lM", "NoP9q", "rS1tU"},
             {"Ab3dE", "fG5hI", "j7KlM", "NoP9q", ""},
             {"Ab3dE", "fG5hI", "j7KlM", "N\xc3\xa9P9", "rS1tU"},
         }) {
        log.Clear();
        EXPECT_FALSE(SecurePrefs::SetKeys(keys));
        EXPECT_FALSE(SecurePrefs::IsConfigured());
        EXPECT_EQ(log.Lines(Engine::Log::Level::Error).size(), 1u);
        for (const std::string& key : keys) {
            if (!key.empty()) {
                EXPECT_FALSE(log.AnyContains(key)) << "a refused secret was logged";
            }
        }
    }

    log.Clear();
    EXPECT_EQ(SecurePrefs::GetInt("Coins", -1), -1);
    EXPECT_FALSE(SecurePrefs::HasKey("Coins"));
    SecurePrefs::SetInt("Gems", 3);
    // One error each for the read, the HasKey and the write.
    EXPECT_EQ(log.Lines(Engine::Log::Level::Error).size(), 3u);
    EXPECT_EQ(PlayerPrefs::Store().Save(), true);
    PlayerPrefs::Close();
    // The single row is Coins, saved before the secrets were cleared; Gems must not have been
    // added.
    EXPECT_EQ(RawDatabase(File()).Column("SELECT count(*) FROM prefs"), std::vector<std::string>{"1"})
        << "a set on an unconfigured store writes nothing";
    ASSERT_TRUE(PlayerPrefs::Open(File()));
}

} // namespace
