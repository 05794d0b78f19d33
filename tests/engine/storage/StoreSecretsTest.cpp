/*
 * Checks where the five store secrets come from: valid settings win, and otherwise they are read
 * from a key file that is created on first need. Most tests call the fixture's Resolve, which
 * remembers every set returned so that teardown can search the log for each of them. By changing
 * the file's content, permissions or existence between calls, the tests show when the same secrets
 * come back, when new ones are made and what is logged.
 */
#include "engine/storage/StoreSecrets.h"

#include <regex>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "StorageTestSupport.h"
#include "engine/storage/SecurePrefs.h"

namespace {

using Engine::SecurePrefs;
using Engine::StoreSecrets;
using StorageTest::LogCapture;
using StorageTest::TempFolder;

unsigned Mode(const std::filesystem::path& file)
{
    struct stat status { };
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    // st_mode also carries the file type; the mask keeps the nine permission bits, so a regular
    // file with 0100600 gives 0600.
    return status.st_mode & 0777;
}

void ExpectValid(const StoreSecrets::Keys& keys)
{
    for (const std::string& key : keys) {
        EXPECT_TRUE(SecurePrefs::IsValidKey(key)) << key;
    }
}

class StoreSecretsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const StoreSecrets::Keys& keys : seen) {
            for (const std::string& key : keys) {
                EXPECT_FALSE(log.AnyContains(key)) << "a secret string was logged";
            }
        }
    }

    // Keeps each result for the search at teardown. Code that calls StoreSecrets::Resolve directly
    // has to add its result to seen by hand, as the corrupt-file test does.
    StoreSecrets::Keys Resolve(const std::vector<std::string>& settings)
    {
        seen.push_back(StoreSecrets::Resolve(settings, KeyFile()));
        return seen.back();
    }
    // The secrets folder doesn't exist when a test starts, so the first call that needs the file
    // must create the folder too.
    std::filesystem::path KeyFile() const { return temp / "secrets" / "store.keys"; }

    TempFolder temp;
    LogCapture log;
    std::vector<StoreSecrets::Keys> seen;
};

TEST_F(StoreSecretsTest, ValidSettingsWinAndNoFileIsMade)
{
    const std::vector<std::string> settings{"Ab3dE", "fG5hI", "j7KlM", "NoP9q", "rS1tU"};
    const auto keys = Resolve(settings);
    EXPECT_TRUE(std::equal(keys.begin(), keys.end(), settings.begin()));
    EXPECT_FALSE(std::filesystem::exists(KeyFile()));

    // Settings also win over a key file that already exists.
    const auto fromFile = Resolve({});
    EXPECT_TRUE(std::filesystem::exists(KeyFile()));
    EXPECT_NE(fromFile, keys);
    EXPECT_EQ(Resolve(settings), keys);
}

TEST_F(StoreSecretsTest, KeyFileIsCreatedOnceOwnerOnlyAndReused)
{
    const auto first = Resolve({});
    ExpectValid(first);
    EXPECT_EQ(Mode(KeyFile()), 0600u);
    // The key file is the sole entry, so nothing temporary is left beside it.
    EXPECT_EQ(temp.Entries(KeyFile().parent_path()), std::vector<std::string>{"store.keys"});
    EXPECT_EQ(Resolve({}), first);
    EXPECT_TRUE(log.Lines(Engine::Log::Level::Warning).empty());
    EXPECT_TRUE(log.Lines(Engine::Log::Level::Error).empty());

    // Another installation gets other secrets.
    std::filesystem::remove(KeyFile());
    // With the file gone, nothing ties the new secrets to the first set, so they must be newly
    // made and not derived from something fixed such as the path.
    EXPECT_NE(Resolve({}), first);
}

TEST_F(StoreSecretsTest, BadSettingsFallBackToTheKeyFile)
{
    const auto fromFile = Resolve({});
    // Too few strings, too many, a bad character, one string too long and five empty ones. The
    // last case differs from an empty list: it counts as a bad setting and warns, while no
    // settings at all stay silent.
    for (const std::vector<std::string>& settings : std::vector<std::vector<std::string>>{
             {"Ab3dE", "fG5hI", "j7KlM", "NoP9q"},
             {"Ab3dE", "fG5hI", "j7KlM", "NoP9q", "rS1tU", "extra"},
             {"Ab3dE", "fG5hI", "j7KlM", "NoP9q", "rS1t!"},
             {"Ab3dE", "fG5hI", "j7KlM", "NoP9q", "rS1tUU"},
             {"", "", "", "", ""},
         }) {
        log.Clear();
        EXPECT_EQ(Resolve(settings), fromFile);
        EXPECT_EQ(log.Lines(Engine::Log::Level::Warning).size(), 1u);
        for (const std::string& key : settings) {
            // An empty string is found in any line, so it would fail this check whenever something
            // was logged.
            if (!key.empty()) {
                EXPECT_FALSE(log.AnyContains(key)) << "a settings string was logged";
            }
        }
    }
}

TEST_F(StoreSecretsTest, OpenPermissionsAreReportedAndTightened)
{
    const auto keys = Resolve({});
    // 0644 lets group and others read, 0660 lets the group read and write, and 0602 lets others
    // write. Each is a different bit beyond the owner's, so testing for one of them alone would
    // not do.
    for (const unsigned mode : {0644u, 0660u, 0602u}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(KeyFile().c_str(), mode), 0);
        log.Clear();
        // Loose permissions don't invalidate the secrets; replacing them would leave existing
        // stored values unreadable.
        EXPECT_EQ(Resolve({}), keys);
        EXPECT_EQ(Mode(KeyFile()), 0600u);
        EXPECT_TRUE(log.Has(Engine::Log::Level::Warning, {KeyFile().string(), "0600"}));
    }
}

TEST_F(StoreSecretsTest, CorruptKeyFileIsSetAsideAndReplaced)
{
    const std::vector<std::pair<const char*, std::string>> cases{
        {"garbage", "\x01\x02not keys at all"},
        {"four lines", "Ab3dE\nfG5hI\nj7KlM\nNoP9q\n"},
        {"six lines", "Ab3dE\nfG5hI\nj7KlM\nNoP9q\nrS1tU\nvW2xY\n"},
        {"bad character", "Ab3dE\nfG5hI\nj7K_M\nNoP9q\nrS1tU\n"},
        {"empty", ""},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        // A new folder for each case, so the entries counted below belong to this case alone.
        TempFolder folder;
        const std::filesystem::path keyFile = folder / "store.keys";
        // The content is wrong but the permissions are then set to 0600, which keeps the
        // permission handling out of this test.
        StorageTest::WriteBytes(keyFile, content);
        ::chmod(keyFile.c_str(), 0600);
        log.Clear();

        const auto keys = StoreSecrets::Resolve({}, keyFile);
        seen.push_back(keys);
        ExpectValid(keys);
        EXPECT_TRUE(log.Has(Engine::Log::Level::Error, {keyFile.string(), "Corrupt"}));

        const auto entries = folder.Entries();
        ASSERT_EQ(entries.size(), 2u);
        // The names are sorted and "store.keys" is a prefix of the set-aside name, so the
        // replacement comes first.
        EXPECT_EQ(entries[0], "store.keys");
        EXPECT_TRUE(std::regex_match(entries[1], std::regex(R"(store\.keys\.corrupt-\d+)"))) << entries[1];
        // Compared byte for byte, so the old content can still be recovered by hand.
        EXPECT_EQ(StorageTest::ReadBytes(folder / entries[1]), content) << "the old file is kept unchanged";
        EXPECT_EQ(StoreSecrets::Resolve({}, keyFile), keys) << "the replacement is used from then on";
    }
}

TEST_F(StoreSecretsTest, ReadsAFileWithoutTheFinalLineBreak)
{
    std::filesystem::create_directories(KeyFile().parent_path());
    // Five full strings, but the last line isn't ended; this must not be mistaken for a corrupt
    // file and replaced.
    StorageTest::WriteBytes(KeyFile(), "Ab3dE\nfG5hI\nj7KlM\nNoP9q\nrS1tU");
    ::chmod(KeyFile().c_str(), 0600);
    EXPECT_EQ(Resolve({}), (StoreSecrets::Keys{"Ab3dE", "fG5hI", "j7KlM", "NoP9q", "rS1tU"}));
}

} // namespace
