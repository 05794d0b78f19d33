/*
 * Tests a preferences store kept in an SQLite file. Sets and deletes are held as pending changes
 * that reads see at once, and Save or the destructor carries them to the file. Tests therefore
 * check from two sides: through the store itself, and through a reopened store or a separate raw
 * connection that sees only what was saved. Later tests damage or block the file before opening
 * it, and the last two drive the PlayerPrefs facade, whose store is shared by the whole process
 * and so has to be closed explicitly.
 */
#include "engine/storage/PlayerPrefsStore.h"

#include <limits>
#include <regex>

#include <gtest/gtest.h>

#include "StorageTestSupport.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

using Engine::PlayerPrefsStore;
using StorageTest::LogCapture;
using StorageTest::RawDatabase;
using StorageTest::TempFolder;

class PlayerPrefsStoreTest : public ::testing::Test {
protected:
    // This only names the path. The file appears when a store opens it or a test writes it.
    std::filesystem::path File() const { return temp / "prefs.db"; }

    TempFolder temp;
    LogCapture log;
};

TEST_F(PlayerPrefsStoreTest, MissingKeysGiveDefaults)
{
    PlayerPrefsStore store(File());
    ASSERT_TRUE(store.IsOpen());
    EXPECT_EQ(store.GetInt("Coins"), 0);
    EXPECT_EQ(store.GetInt("Coins", 7), 7);
    EXPECT_EQ(store.GetFloat("ProgressInterval"), 0.0f);
    EXPECT_EQ(store.GetFloat("ProgressInterval", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("UserId"), "");
    EXPECT_EQ(store.GetString("UserId", "none"), "none");
    // The default of 7 given above was only returned, not stored.
    EXPECT_FALSE(store.HasKey("Coins"));
}

TEST_F(PlayerPrefsStoreTest, ValuesKeepTheirTypeAcrossReopen)
{
    // Three Japanese characters in UTF-8 followed by a zero byte. The zero is appended as a char
    // because building a string from a literal would stop at it.
    const std::string awkward = std::string("ja:\xe3\x83\x86\xe3\x82\xb9\xe3\x83\x88 nul:") + '\0' + "end";
    {
        // The inner scope closes this store, so the values checked afterwards can only have come
        // from the file.
        PlayerPrefsStore store(File());
        store.SetInt("IntMin", std::numeric_limits<int>::min());
        store.SetInt("IntMax", std::numeric_limits<int>::max());
        store.SetFloat("Float", 0.1f);
        store.SetFloat("FloatWhole", 3.0f);
        store.SetString("Text", awkward);
        store.SetString("Empty", "");
        ASSERT_TRUE(store.Save());
    }
    PlayerPrefsStore store(File());
    EXPECT_EQ(store.GetInt("IntMin"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("IntMax"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetFloat("Float"), 0.1f) << "float survives the trip through a double exactly";
    EXPECT_EQ(store.GetFloat("FloatWhole"), 3.0f);
    EXPECT_EQ(store.GetString("Text"), awkward);
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_EQ(store.GetString("Empty", "default"), "");

    // A value read as another type is the caller's default, not a conversion.
    EXPECT_EQ(store.GetInt("FloatWhole", -1), -1);
    EXPECT_EQ(store.GetFloat("IntMax", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("IntMax", "d"), "d");
    EXPECT_EQ(store.GetInt("Text", -1), -1);

    // ORDER BY puts the keys as Float, IntMax, Text, hence real, integer, text. The value column
    // keeps a type per row, which is how the store can tell a mismatched read.
    EXPECT_EQ(RawDatabase(File()).Column("SELECT typeof(value) FROM prefs WHERE key IN ('IntMax', 'Float', 'Text') "
                                         "ORDER BY key"),
        (std::vector<std::string>{"real", "integer", "text"}));
}

TEST_F(PlayerPrefsStoreTest, PendingChangesAreReadBackButReachTheFileOnlyOnSave)
{
    PlayerPrefsStore store(File());
    store.SetInt("Coins", 10);
    store.SetString("UserId", "u1");
    // The second set replaces the first while both are still pending, so a single row with 11 is
    // saved.
    store.SetInt("Coins", 11);
    EXPECT_EQ(store.GetInt("Coins"), 11);
    EXPECT_TRUE(store.HasKey("UserId"));

    // This second connection reads the file while the store is still open. The table already
    // exists, but it holds no rows before the first Save.
    RawDatabase outside(File());
    EXPECT_TRUE(outside.Column("SELECT key FROM prefs").empty());

    ASSERT_TRUE(store.Save());
    EXPECT_EQ(outside.Column("SELECT value FROM prefs WHERE key = 'Coins'"), std::vector<std::string>{"11"});

    store.DeleteKey("Coins");
    EXPECT_FALSE(store.HasKey("Coins"));
    EXPECT_EQ(store.GetInt("Coins", -1), -1);
    // Coins and UserId are both still in the file, because the delete is only pending.
    EXPECT_EQ(outside.Column("SELECT count(*) FROM prefs"), std::vector<std::string>{"2"});
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(outside.Column("SELECT key FROM prefs"), std::vector<std::string>{"UserId"});

    // A delete then a set of the same key in one batch keeps the set.
    store.DeleteKey("UserId");
    store.SetString("UserId", "u2");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(outside.Column("SELECT value FROM prefs"), std::vector<std::string>{"u2"});
}

TEST_F(PlayerPrefsStoreTest, DeleteAllHidesStoredRowsAndKeepsLaterWrites)
{
    {
        PlayerPrefsStore store(File());
        for (const char* key : {"A", "B", "C"}) {
            store.SetInt(key, 1);
        }
        ASSERT_TRUE(store.Save());

        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("A")) << "saved rows are hidden before the wipe is saved";
        store.SetInt("B", 2);
        store.SetInt("D", 4);
        EXPECT_EQ(store.GetInt("B"), 2);
        // The wipe has to be applied before the writes made after it. In the other order, B and D
        // would be deleted too.
        ASSERT_TRUE(store.Save());
    }
    PlayerPrefsStore store(File());
    EXPECT_FALSE(store.HasKey("A"));
    EXPECT_FALSE(store.HasKey("C"));
    EXPECT_EQ(store.GetInt("B"), 2);
    EXPECT_EQ(store.GetInt("D"), 4);
}

// Rows read once are remembered; every save and wipe must reach that memory,
// or a value read before a save would come back stale after it.
TEST_F(PlayerPrefsStoreTest, ReadsAfterASaveSeeWhatWasSavedEvenForKeysReadBefore)
{
    PlayerPrefsStore store(File());
    store.SetInt("Kept", 1);
    store.SetInt("Dropped", 2);
    ASSERT_TRUE(store.Save());
    // This lookup finds nothing, and that answer can be remembered as well. The save below must
    // replace it, or Absent would still look missing.
    EXPECT_EQ(store.GetInt("Absent", -1), -1);
    EXPECT_EQ(store.GetInt("Kept"), 1);
    EXPECT_EQ(store.GetInt("Dropped"), 2);

    // The three changes cover each way a remembered row can go stale: missing then added, changed,
    // and deleted.
    store.SetInt("Absent", 3);
    store.SetInt("Kept", 4);
    store.DeleteKey("Dropped");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.GetInt("Absent", -1), 3);
    EXPECT_EQ(store.GetInt("Kept"), 4);
    EXPECT_FALSE(store.HasKey("Dropped"));

    store.DeleteAll();
    store.SetInt("After", 5);
    ASSERT_TRUE(store.Save());
    for (const char* key : {"Absent", "Kept", "Dropped"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
    }
    EXPECT_EQ(store.GetInt("After"), 5);
    // The file is checked as well as the store, since the remembered rows could be right while the
    // file is wrong.
    EXPECT_EQ(RawDatabase(File()).Column("SELECT key FROM prefs"), std::vector<std::string>{"After"});
}

TEST_F(PlayerPrefsStoreTest, DestructorSavesPendingChanges)
{
    {
        PlayerPrefsStore store(File());
        // Save is not called here, so only the destructor can bring this value to the file.
        store.SetInt("StartUp", 1);
    }
    EXPECT_EQ(PlayerPrefsStore(File()).GetInt("StartUp"), 1);
}

TEST_F(PlayerPrefsStoreTest, FileIsInWalMode)
{
    {
        // Opening and closing is enough. WAL mode is recorded in the database file, so a separate
        // connection sees it later.
        PlayerPrefsStore store(File());
    }
    EXPECT_EQ(RawDatabase(File()).Column("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

/// Builds a real store file with enough rows to span several pages.
void MakeFilledStore(const std::filesystem::path& file)
{
    // 400 values of 200 bytes come to 80,000 bytes, well over the 4 * 4096 = 16,384 that the page
    // damage below requires.
    PlayerPrefsStore store(file);
    for (int i = 0; i < 400; ++i) {
        store.SetString("Key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
    ASSERT_TRUE(store.Save());
}

// One way of ruining the file, with the name shown in test output. damage is a plain function
// pointer, so the lambdas given for it cannot capture anything.
struct CorruptCase {
    const char* name;
    void (*damage)(const std::filesystem::path& file);
};

// GoogleTest finds this by argument-dependent lookup and would otherwise print the struct as raw
// bytes.
void PrintTo(const CorruptCase& c, std::ostream* out)
{
    *out << c.name;
}

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique
// within the suite.
std::string CorruptCaseName(const ::testing::TestParamInfo<CorruptCase>& param)
{
    return param.param.name;
}

class CorruptStoreTest : public PlayerPrefsStoreTest, public ::testing::WithParamInterface<CorruptCase> { };

TEST_P(CorruptStoreTest, IsReportedSetAsideAndReplacedByAFreshStore)
{
    GetParam().damage(File());
    // The bytes are read before a store opens the file, because opening it moves the damaged file
    // away.
    const std::string damaged = StorageTest::ReadBytes(File());
    ASSERT_FALSE(damaged.empty());
    {
        PlayerPrefsStore store(File());
        ASSERT_TRUE(store.IsOpen());
        EXPECT_TRUE(log.Has(Engine::Log::Level::Error, {File().string(), "corrupt"}));
        // Two of the three cases had stored Key1 before the damage, so this shows the replacement
        // starts empty.
        EXPECT_FALSE(store.HasKey("Key1"));
        store.SetInt("Coins", 5);
        ASSERT_TRUE(store.Save());
    }
    // Opening the same path again must find the fresh store intact. It also happens before the
    // count below, so setting a file aside a second time would be noticed.
    EXPECT_EQ(PlayerPrefsStore(File()).GetInt("Coins"), 5);

    std::vector<std::string> aside;
    for (const std::string& name : temp.Entries()) {
        // The number after corrupt- varies, so the name is matched by pattern rather than in full.
        if (std::regex_match(name, std::regex(R"(prefs\.db\.corrupt-\d+)"))) {
            aside.push_back(name);
        }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(StorageTest::ReadBytes(temp / aside[0]), damaged) << "the damaged file is kept as it was";
}

INSTANTIATE_TEST_SUITE_P(Damage, CorruptStoreTest,
    ::testing::Values(
        CorruptCase{"NotADatabase",
            [](const std::filesystem::path& file) { StorageTest::WriteBytes(file, "this is not a database\n"); }},
        CorruptCase{"HeaderOverwritten",
            [](const std::filesystem::path& file) {
                MakeFilledStore(file);
                std::string bytes = StorageTest::ReadBytes(file);
                // An SQLite file begins with a 100-byte header. All of it is overwritten and the
                // rest is left as it was.
                std::fill_n(bytes.begin(), 100, '\x5a');
                StorageTest::WriteBytes(file, bytes);
            }},
        CorruptCase{"TablePagesOverwritten",
            [](const std::filesystem::path& file) {
                MakeFilledStore(file);
                std::string bytes = StorageTest::ReadBytes(file);
                // Keep the header page intact so only the integrity check can notice.
                ASSERT_GT(bytes.size(), 4u * 4096u);
                // Fills offsets 4096 to 12287, the second and third blocks of 4096 bytes. The size
                // check above guarantees that the range lies inside the file.
                std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\x7f');
                StorageTest::WriteBytes(file, bytes);
            }}),
    CorruptCaseName);

TEST_F(PlayerPrefsStoreTest, UnopenableFileKeepsValuesInMemoryAndReportsFailedSaves)
{
    // A folder in the way is not corruption: nothing may be moved aside.
    std::filesystem::create_directory(File());
    PlayerPrefsStore store(File());
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(log.Has(Engine::Log::Level::Error, {File().string()}));
    store.SetInt("Coins", 3);
    EXPECT_EQ(store.GetInt("Coins"), 3);
    EXPECT_FALSE(store.Save());
    // The second call must fail as well. Dropping the pending change after the first failure would
    // leave nothing to save and could pass for success.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(std::filesystem::is_directory(File()));
    // The folder keeps its name and no corrupt- entry appears beside it.
    EXPECT_EQ(temp.Entries(), std::vector<std::string>{"prefs.db"});
}

TEST_F(PlayerPrefsStoreTest, FacadeSavesTheOldFileWhenSwitching)
{
    ASSERT_TRUE(Engine::PlayerPrefs::Open(temp / "first.db"));
    Engine::PlayerPrefs::SetInt("Coins", 1);
    // Opening another file saves the first one on the way out.
    ASSERT_TRUE(Engine::PlayerPrefs::Open(temp / "second.db"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Coins"));
    // The facade would otherwise keep second.db open after this test's temporary folder is gone.
    Engine::PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefsStore(temp / "first.db").GetInt("Coins"), 1);
}

TEST_F(PlayerPrefsStoreTest, FacadeOpensPrefsDbInTheDataFolderOnFirstUse)
{
    // An earlier test may have left the facade open. Closing it makes the SetInt below count as
    // the first use.
    Engine::PlayerPrefs::Close();
    // The root must be set before that first use, since the default file is placed under it.
    ASSERT_TRUE(Engine::DataFolder::SetRoot(temp / "data"));
    Engine::PlayerPrefs::SetInt("StartUp", 1);
    EXPECT_EQ(Engine::PlayerPrefs::Store().File(), temp / "data" / "prefs.db");
    ASSERT_TRUE(Engine::PlayerPrefs::Save());
    // Closing releases the file before an independent store reads it, and leaves no open store
    // behind for later tests.
    Engine::PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefsStore(temp / "data" / "prefs.db").GetInt("StartUp"), 1);
}

} // namespace
